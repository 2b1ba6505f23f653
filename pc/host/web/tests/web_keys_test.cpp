#include "pc/host/web/web_keys.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using pc::Key;
using pc::web::BrowserKey;
using pc::web::keyFromBrowser;

struct Case {
  BrowserKey press;
  std::optional<Key> expected;
};

TEST(WebKeys, BrowserPressesBecomeTheBiosKeys) {
  const Case cases[] = {
      {{"KeyA", "a"}, Key{'a', 0x1E}},
      {{"KeyA", "A", true}, Key{'A', 0x1E}},
      {{"KeyA", "a", false, false, true}, Key{0, 0x1E}},    // Alt+A
      {{"KeyS", "s", false, true}, Key{0x13, 0x1F}},        // Ctrl+S
      {{"Digit1", "1", false, false, true}, Key{0, 0x78}},  // Alt+1
      {{"F1", "F1"}, Key{0, 0x3B}},
      {{"F2", "F2", true}, Key{0, 0x55}},                  // Shift+F2
      {{"F10", "F10", false, false, true}, Key{0, 0x71}},  // Alt+F10
      {{"ArrowUp", "ArrowUp"}, Key{0, 0x48}},
      {{"End", "End", false, true}, Key{0, 0x75}},  // Ctrl+End
      {{"Tab", "Tab", true}, Key{0, 0x0F}},         // Shift+Tab
      {{"Enter", "Enter"}, Key{13, 0x1C}},
      {{"NumpadEnter", "Enter"}, Key{13, 0x1C}},
      {{"Escape", "Escape"}, Key{27, 0x01}},
      {{"Backspace", "Backspace"}, Key{8, 0x0E}},
      {{"Numpad8", "8", false, false, false, true}, Key{'8', 0x48}},  // NumLock on: the digit, the key's place
      {{"Numpad8", "ArrowUp"}, Key{0, 0x48}},                         // NumLock off: the arrow
      {{"Numpad5", "Clear"}, std::nullopt},
      // An Italian keyboard: the character its layout types, in code page 437.
      {{"Semicolon", "\xC3\xB2"}, Key{0x95, 0}},                // ò
      {{"Semicolon", "@", false, true, true}, Key{'@', 0x03}},  // AltGr+ò
      {{"BracketLeft", "Dead"}, std::nullopt},
      {{"MediaPlayPause", "MediaPlayPause"}, std::nullopt},
      {{"KeyE", "\xE2\x82\xAC", false, true, true}, std::nullopt},  // AltGr+E: the euro, which the PC has not
  };
  for (const auto& c : cases) EXPECT_EQ(keyFromBrowser(c.press), c.expected) << c.press.code << " " << c.press.key;
}

TEST(WebKeys, TheShiftStateHasThePcBits) {
  EXPECT_EQ(pc::web::shiftStateFrom(true, false, false, false, false, false), 0x02);
  EXPECT_EQ(pc::web::shiftStateFrom(false, true, true, true, true, true), 0x01 | 0x04 | 0x08 | 0x20 | 0x40);
}

}  // namespace
