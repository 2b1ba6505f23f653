/*
 * Pins the table that turns a PC key and its shift state into the pair a program reads, then
 * checks that two other routes agree with it. Typed characters go through keyTyping and back
 * through biosKey, which must return the same character. Key names go through keyByName, which
 * accepts fewer combinations than biosKey does.
 */
#include <gtest/gtest.h>

#include "pc/bios_keys.hpp"
#include "pc/key_names.hpp"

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
    std::optional<Key> pair;
  };
  // Ctrl with a letter gives the letter less 0x40, so Ctrl+Z is 0x5A - 0x40 = 0x1A. Alt pairs
  // carry character 0, which leaves the scan code to tell them apart, and nullopt marks a
  // combination that gives no key.
  const Case cases[] = {
      {PcKey::A, {}, Key{'a', 0x1E}},       {PcKey::A, kShift, Key{'A', 0x1E}},  {PcKey::A, kCtrl, Key{0x01, 0x1E}},
      {PcKey::A, kAlt, Key{0, 0x1E}},       {PcKey::Z, kCtrl, Key{0x1A, 0x2C}},  {PcKey::Digit1, kShift, Key{'!', 0x02}},
      {PcKey::Digit1, kAlt, Key{0, 0x78}},  {PcKey::Digit0, kAlt, Key{0, 0x81}}, {PcKey::Equals, kAlt, Key{0, 0x83}},
      {PcKey::Digit2, kCtrl, Key{0, 0x03}}, {PcKey::Enter, {}, Key{13, 0x1C}},   {PcKey::Enter, kCtrl, Key{10, 0x1C}},
      {PcKey::Esc, {}, Key{27, 0x01}},      {PcKey::Backspace, kCtrl, Key{0x7F, 0x0E}},
      {PcKey::Tab, kShift, Key{0, 0x0F}},   {PcKey::F1, {}, Key{0, 0x3B}},        {PcKey::F1, kShift, Key{0, 0x54}},
      {PcKey::F1, kCtrl, Key{0, 0x5E}},     {PcKey::F10, kAlt, Key{0, 0x71}},     {PcKey::F12, {}, Key{0, 0x86}},
      {PcKey::End, kCtrl, Key{0, 0x75}},    {PcKey::Home, kCtrl, Key{0, 0x77}},   {PcKey::PgUp, kCtrl, Key{0, 0x84}},
      {PcKey::Del, {}, Key{0, 0x53}},       {PcKey::Up, kShift, Key{0, 0x48}},
      {PcKey::Esc, kAlt, std::nullopt},     {PcKey::Up, kCtrl, std::nullopt},     {PcKey::Comma, kCtrl, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << int(pc::scanCode(c.key)) << " shift " << c.shifts.shift << " ctrl "
                                    << c.shifts.ctrl << " alt " << c.shifts.alt);
    EXPECT_EQ(pc::biosKey(c.key, c.shifts), c.pair);
  }
}

TEST(BiosKeys, EveryTypedAsciiCharacterComesFromTheKeyThatTypesIt) {
  // 0x7F stays out of the range: in the table above it comes from Ctrl+Backspace, not from plain
  // typing.
  for (int ch = 0x20; ch < 0x7F; ++ch) {
    auto typed = pc::keyTyping(static_cast<uint8_t>(ch));
    ASSERT_TRUE(typed) << ch;
    EXPECT_EQ(pc::biosKey(typed->key, typed->shifts), (Key{static_cast<uint8_t>(ch), pc::scanCode(typed->key)})) << ch;
  }
  EXPECT_EQ(pc::typedKey(0x85), (Key{0x85, 0}));  // à: no key of a US keyboard
}

TEST(BiosKeys, KeyNamesAcceptOnlyTheCombinationsTheyDid) {
  EXPECT_EQ(pc::keyByName("Ctrl+PgDn"), (Key{0, 0x76}));
  EXPECT_EQ(pc::keyByName("shift+q"), (Key{'Q', 0x10}));
  // Ctrl+Backspace has a pair in the table above and is still refused here as a name.
  for (const char* name : {"Ctrl+Up", "Ctrl+Esc", "Ctrl+Backspace", "Shift+Up", "Alt+Enter", "Alt+-", "a", "F11", "Ctrl+1"})
    EXPECT_FALSE(pc::keyByName(name)) << name;
}

}  // namespace
