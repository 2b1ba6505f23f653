/*
 * Checks the translation of key presses, typed text and modifiers into PC keys, and the placing of
 * the picture in a window. The tests call the functions directly with SDL constants and plain
 * sizes, so they open no window and post no events. Presses and window sizes are tables, where a
 * new case is one more row.
 */
#include "pc/host/sdl/sdl_keys.hpp"

#include <gtest/gtest.h>

namespace {

using pc::Key;
using pc::sdl::keyFromPress;

// One press and the key it must give, as character and scan code; nullopt means that the press
// must give no key. `what` only labels a failure.
struct PressCase {
  const char* what;
  SDL_Keycode key;
  uint16_t mods;
  std::optional<Key> expected;
};

// Cursor and function keys have character 0, so the scan code alone tells them apart. Keypad 8
// keeps scan code 72 whether NumLock is on or off, and only its character changes.
TEST(SdlKeys, KeyPressesBecomeThePcCodes) {
  const PressCase cases[] = {
      {"Enter", SDLK_RETURN, 0, Key{13, 28}},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, Key{13, 28}},
      {"Esc", SDLK_ESCAPE, 0, Key{27, 1}},
      {"Tab", SDLK_TAB, 0, Key{9, 15}},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, Key{0, 15}},
      {"Backspace", SDLK_BACKSPACE, 0, Key{8, 14}},
      {"Up", SDLK_UP, 0, Key{0, 72}},
      {"Down", SDLK_DOWN, KMOD_NUM, Key{0, 80}},
      {"Left", SDLK_LEFT, 0, Key{0, 75}},
      {"Right", SDLK_RIGHT, 0, Key{0, 77}},
      {"Home", SDLK_HOME, 0, Key{0, 71}},
      {"End", SDLK_END, 0, Key{0, 79}},
      {"PgUp", SDLK_PAGEUP, 0, Key{0, 73}},
      {"PgDn", SDLK_PAGEDOWN, 0, Key{0, 81}},
      {"Ins", SDLK_INSERT, 0, Key{0, 82}},
      {"Del", SDLK_DELETE, 0, Key{0, 83}},
      {"F1", SDLK_F1, 0, Key{0, 59}},
      {"F10", SDLK_F10, 0, Key{0, 68}},
      {"Alt+F10", SDLK_F10, KMOD_LALT, Key{0, 113}},
      {"Shift+F1", SDLK_F1, KMOD_RSHIFT, Key{0, 84}},
      {"Ctrl+F2", SDLK_F2, KMOD_LCTRL, Key{0, 95}},
      {"Ctrl+End", SDLK_END, KMOD_LCTRL, Key{0, 117}},
      {"Ctrl+Home", SDLK_HOME, KMOD_RCTRL, Key{0, 119}},
      {"Alt+A", SDLK_a, KMOD_LALT, Key{0, 30}},
      {"Alt+V", SDLK_v, KMOD_RALT, Key{0, 47}},
      {"Alt+1", SDLK_1, KMOD_LALT, Key{0, 120}},
      {"Ctrl+C", SDLK_c, KMOD_LCTRL, Key{3, 46}},
      {"keypad 8, NumLock on", SDLK_KP_8, KMOD_NUM, Key{'8', 72}},
      {"keypad 0, NumLock on", SDLK_KP_0, KMOD_NUM, Key{'0', 82}},
      {"keypad 8, NumLock off", SDLK_KP_8, 0, Key{0, 72}},
      {"keypad 4, NumLock off", SDLK_KP_4, 0, Key{0, 75}},
      {"keypad 6, NumLock off", SDLK_KP_6, 0, Key{0, 77}},
      {"keypad 2, NumLock off", SDLK_KP_2, 0, Key{0, 80}},
      {"keypad 1, NumLock off", SDLK_KP_1, 0, Key{0, 79}},
      {"keypad period, NumLock off", SDLK_KP_PERIOD, 0, Key{0, 83}},
      {"Ctrl+keypad 7, NumLock off", SDLK_KP_7, KMOD_LCTRL, Key{0, 119}},
      {"keypad 5, NumLock off", SDLK_KP_5, 0, std::nullopt},
      // Text keys come through text input, the window's own keys not at all.
      {"plain letter", SDLK_a, 0, std::nullopt},
      {"shifted letter", SDLK_a, KMOD_LSHIFT, std::nullopt},
      {"F11", SDLK_F11, 0, std::nullopt},
      {"F12", SDLK_F12, 0, std::nullopt},
      {"ALT alone", SDLK_LALT, KMOD_LALT, std::nullopt},
  };
  // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
  for (const auto& c : cases) EXPECT_EQ(keyFromPress(c.key, c.mods), c.expected) << c.what;
}

TEST(SdlKeys, TypedTextBecomesCodePage437Keys) {
  // Eleven characters go in and ten keys must come out. The accented letters take two bytes each
  // and the last character three, so a decoder that stepped by single bytes would fail here.
  auto keys = pc::sdl::keysFromText("aZ 7\xC3\xA0\xC3\xA8\xC3\xA9\xC3\xAC\xC3\xB2\xC3\xB9\xE2\x82\xAC");  // àèéìòù and €
  std::vector<Key> expected = {{'a', 30}, {'Z', 44}, {' ', 57}, {'7', 8},  {0x85, 0},
                               {0x8A, 0}, {0x82, 0}, {0x8D, 0}, {0x95, 0}, {0x97, 0}};  // € has no code: dropped
  EXPECT_EQ(keys, expected);
}

TEST(SdlKeys, TheShiftStateShowsAltWhileHeld) {
  EXPECT_EQ(pc::sdl::shiftStateFrom(KMOD_LALT), pc::Keyboard::kAltBit);
  EXPECT_EQ(pc::sdl::shiftStateFrom(KMOD_RALT | KMOD_LSHIFT), pc::Keyboard::kAltBit | 0x02);
  // Bits of different modifiers add up: 0x04 for Ctrl and 0x20 for NumLock make 0x24.
  EXPECT_EQ(pc::sdl::shiftStateFrom(KMOD_LCTRL | KMOD_NUM), 0x04 | 0x20);
  EXPECT_EQ(pc::sdl::shiftStateFrom(KMOD_NONE), 0);
}

}  // namespace

#include "pc/host/sdl/sdl_host.hpp"

namespace {

// At 1500x1000 twice 640x480 fits, so the area is 1280x960 with (1500 - 1280) / 2 = 110 on the
// left and 20 above. At 800x400 not even one times fits: the height gives 400 * 4 / 3 = 533 for
// the width, and the left margin of 133.5 is cut to 133.
TEST(SdlPictureArea, WholeMultiplesWhenTheyFitElseTheLargest4By3) {
  struct Case {
    int w, h;
    SDL_Rect area;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},     {1500, 1000, {110, 20, 1280, 960}},
      {1920, 1080, {320, 60, 1280, 960}}, {2000, 1500, {40, 30, 1920, 1440}}, {600, 600, {0, 75, 600, 450}},
      {800, 400, {133, 0, 533, 400}},
  };
  for (const auto& c : cases) {
    SDL_Rect a = pc::sdl::pictureArea(c.w, c.h);
    // SDL_Rect is a C struct without ==, so both sides go into vectors, which gtest can compare
    // and print.
    EXPECT_EQ((std::vector<int>{a.x, a.y, a.w, a.h}), (std::vector<int>{c.area.x, c.area.y, c.area.w, c.area.h}))
        << c.w << "x" << c.h;
  }
}

}  // namespace
