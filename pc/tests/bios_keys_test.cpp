/*
 * Checks how key presses, key names and typed characters become the BIOS's pairs of character and
 * scan code. The first test gives biosKey physical keys with their shift states. The others start
 * from names or characters, through keyByName, altKey, keyTyping and typedKey, and expect the same
 * kind of pair.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "pc/host/key_names.hpp"
#include "pc/machine/bios_keys.hpp"

namespace {

using pc::Key;
using pc::PcKey;
using pc::Shifts;

constexpr Shifts kShift{.shift = true}, kCtrl{.ctrl = true}, kAlt{.alt = true};

TEST(BiosKeys, GivesThePairsOfThePcBios) {
  // (character, scan code) as the BIOS keyboard service returns them.
  struct Case {
    PcKey key;
    Shifts shifts;
    // Empty where the combination gives no key at all, as with Alt+Esc or Ctrl+Up.
    std::optional<Key> pair;
  };
  // Ctrl with a letter gives its place in the alphabet: Z is 26, 0x1A. With character 0 the second
  // number tells the keys apart and need not be the key's own scan code: F1 gives 0x3B, with Shift
  // 0x54, with Ctrl 0x5E.
  const Case cases[] = {
      {PcKey::A, {}, Key{'a', 0x1E}},      {PcKey::A, kShift, Key{'A', 0x1E}},
      {PcKey::A, kCtrl, Key{0x01, 0x1E}},  {PcKey::A, kAlt, Key{0, 0x1E}},
      {PcKey::Z, kCtrl, Key{0x1A, 0x2C}},  {PcKey::Digit1, kShift, Key{'!', 0x02}},
      {PcKey::Digit1, kAlt, Key{0, 0x78}}, {PcKey::Digit0, kAlt, Key{0, 0x81}},
      {PcKey::Equals, kAlt, Key{0, 0x83}}, {PcKey::Digit2, kCtrl, Key{0, 0x03}},
      {PcKey::Enter, {}, Key{13, 0x1C}},   {PcKey::Enter, kCtrl, Key{10, 0x1C}},
      {PcKey::Esc, {}, Key{27, 0x01}},     {PcKey::Backspace, kCtrl, Key{0x7F, 0x0E}},
      {PcKey::Tab, kShift, Key{0, 0x0F}},  {PcKey::F1, {}, Key{0, 0x3B}},
      {PcKey::F1, kShift, Key{0, 0x54}},   {PcKey::F1, kCtrl, Key{0, 0x5E}},
      {PcKey::F10, kAlt, Key{0, 0x71}},    {PcKey::F12, {}, Key{0, 0x86}},
      {PcKey::End, kCtrl, Key{0, 0x75}},   {PcKey::Home, kCtrl, Key{0, 0x77}},
      {PcKey::PgUp, kCtrl, Key{0, 0x84}},  {PcKey::Del, {}, Key{0, 0x53}},
      {PcKey::Up, kShift, Key{0, 0x48}},   {PcKey::Esc, kAlt, std::nullopt},
      {PcKey::Up, kCtrl, std::nullopt},    {PcKey::Comma, kCtrl, std::nullopt},
  };
  for (const auto& c : cases) {
    // All cases fail on the same source line, so the trace says which key and shifts were tried.
    SCOPED_TRACE(testing::Message() << "key " << int(pc::scanCode(c.key)) << " shift " << c.shifts.shift << " ctrl "
                                    << c.shifts.ctrl << " alt " << c.shifts.alt);
    EXPECT_EQ(pc::biosKey(c.key, c.shifts), c.pair);
  }
}

// The extended codes a program compares with, by the names key scripts and front-ends use.
TEST(BiosKeys, NamedKeysGiveThePcScanCodes) {
  struct Case {
    const char* name;
    uint8_t scan;
  };
  // The codes are decimal here: Shift+F1 is 84, the 0x54 of the test above, and Alt+1 is 120, its
  // 0x78.
  const Case cases[] = {
      {"Up", 72},         {"Down", 80},        {"Left", 75},      {"Right", 77},      {"Home", 71},       {"End", 79},
      {"PgUp", 73},       {"PgDn", 81},        {"Ins", 82},       {"Del", 83},        {"F1", 59},         {"F10", 68},
      {"Shift+F1", 84},   {"Shift+F10", 93},   {"Ctrl+F1", 94},   {"Ctrl+F10", 103},  {"Alt+F1", 104},    {"Alt+F10", 113},
      {"Ctrl+Left", 115}, {"Ctrl+Right", 116}, {"Ctrl+End", 117}, {"Ctrl+PgDn", 118}, {"Ctrl+Home", 119}, {"Ctrl+PgUp", 132},
      {"Shift+Tab", 15},  {"Alt+1", 120},      {"Alt+9", 128},    {"Alt+0", 129},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::keyByName(c.name), (Key{0, c.scan})) << c.name;
  // Alt+letter: 0 and the scan code of the letter's key, row by row of the keyboard
  const std::pair<const char*, uint8_t> rows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
  for (const auto& [letters, first] : rows)
    for (const char* l = letters; *l; ++l) {
      // Scan codes run on along a keyboard row: E stands two places after Q, so 16 + 2 = 18.
      const uint8_t scan = static_cast<uint8_t>(first + (l - letters));
      EXPECT_EQ(pc::keyByName(std::string("Alt+") + *l), (Key{0, scan})) << *l;
      // altKey is given the small letter, keyByName the capital; both must lead to the same pair.
      EXPECT_EQ(pc::altKey(static_cast<char>(*l + ('a' - 'A'))), (Key{0, scan})) << *l;
    }
  // the plain keys that are characters
  for (auto [name, ch] : {std::pair{"Enter", 13}, {"Esc", 27}, {"Backspace", 8}, {"Tab", 9}, {"Ctrl+Enter", 10}})
    EXPECT_EQ(pc::keyByName(name)->ch, ch) << name;
}

// A round trip over the 95 characters from blank to tilde: keyTyping names a key and its shifts,
// and biosKey must turn them back into the same character with that key's scan code. For '!',
// Digit1 with Shift gives 0x21 and 0x02.
TEST(BiosKeys, EveryTypedAsciiCharacterComesFromTheKeyThatTypesIt) {
  for (int ch = 0x20; ch < 0x7F; ++ch) {
    auto typed = pc::keyTyping(static_cast<uint8_t>(ch));
    // Stops the test here, since the next line reads through `typed`.
    ASSERT_TRUE(typed) << ch;
    EXPECT_EQ(pc::biosKey(typed->key, typed->shifts), (Key{static_cast<uint8_t>(ch), pc::scanCode(typed->key)})) << ch;
  }
  EXPECT_EQ(pc::typedKey(0x85), (Key{0x85, 0}));  // à: no key of a US keyboard
}

// Names cover less than biosKey does: Ctrl+Backspace has a pair in the first test but is refused
// as a name. Modifiers may be written small, and "shift+q" gives the capital Q, while a bare "a"
// is not a key name.
TEST(BiosKeys, KeyNamesAcceptOnlyTheCombinationsTheyDid) {
  EXPECT_EQ(pc::keyByName("Ctrl+PgDn"), (Key{0, 0x76}));
  EXPECT_EQ(pc::keyByName("shift+q"), (Key{'Q', 0x10}));
  for (const char* name : {"Ctrl+Up", "Ctrl+Esc", "Ctrl+Backspace", "Shift+Up", "Alt+Enter", "Alt+-", "a", "F11", "Ctrl+1"})
    EXPECT_FALSE(pc::keyByName(name)) << name;
}

}  // namespace
