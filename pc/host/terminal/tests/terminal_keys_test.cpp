/*
 * Feeds byte strings to KeyDecoder and compares the keys with the character and scan code pairs a
 * PC program would see. Most tests go through decode(), which feeds and then flushes a new
 * decoder; those on timeouts, split reads and Ctrl+C hold a decoder themselves, because what stays
 * in it between calls is the point.
 */
#include "pc/host/terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

namespace {

using pc::Key;
using pc::terminal::KeyDecoder;
using pc::terminal::TerminalKey;

// The flush stands for the escape timeout, so a lone ESC or a cut sequence at the end is in the
// result too.
std::vector<TerminalKey> decode(std::string_view bytes) {
  KeyDecoder d;
  auto keys = d.feed(bytes);
  auto rest = d.flush();
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

TEST(TerminalKeys, BytesAndSequencesBecomeThePcCodes) {
  struct Case {
    const char* what;
    std::string bytes;
    TerminalKey expected;
  };
  // Expected values are character, scan code and then the ALT flag. The character is 0 for cursor
  // and function keys, the scan code 0 for accented letters. Alt+a is written as two literals
  // because "\x1ba" would read the a as a further hex digit.
  const Case cases[] = {
      {"letter", "a", {{'a', 30}}},
      {"Enter", "\r", {{13, 28}}},
      {"Tab", "\t", {{9, 15}}},
      {"Backspace (DEL)", "\x7f", {{8, 14}}},
      {"Backspace (BS)", "\x08", {{8, 14}}},
      {"Ctrl+A", "\x01", {{1, 30}}},
      {"Up", "\x1b[A", {{0, 72}}},
      {"Down (application mode)", "\x1bOB", {{0, 80}}},
      {"Left", "\x1b[D", {{0, 75}}},
      {"Right", "\x1b[C", {{0, 77}}},
      {"Home", "\x1b[H", {{0, 71}}},
      {"Home (vt)", "\x1b[1~", {{0, 71}}},
      {"End", "\x1b[F", {{0, 79}}},
      {"End (vt)", "\x1b[4~", {{0, 79}}},
      {"PgUp", "\x1b[5~", {{0, 73}}},
      {"PgDn", "\x1b[6~", {{0, 81}}},
      {"Ins", "\x1b[2~", {{0, 82}}},
      {"Del", "\x1b[3~", {{0, 83}}},
      {"F1", "\x1bOP", {{0, 59}}},
      {"F4", "\x1bOS", {{0, 62}}},
      {"F5", "\x1b[15~", {{0, 63}}},
      {"F1 (Linux console)", "\x1b[[A", {{0, 59}}},
      {"F5 (Linux console)", "\x1b[[E", {{0, 63}}},
      {"F10", "\x1b[21~", {{0, 68}}},
      {"Alt+F10", "\x1b[21;3~", {{0, 113}, true}},
      {"Shift+F1", "\x1b[1;2P", {{0, 84}}},
      {"Ctrl+End", "\x1b[1;5F", {{0, 117}}},
      {"Ctrl+Home", "\x1b[1;5H", {{0, 119}}},
      {"Shift+Tab", "\x1b[Z", {{0, 15}}},
      {"Alt+a",
       "\x1b"
       "a",
       {{0, 30}, true}},
      {"Alt+V", "\x1bV", {{0, 47}, true}},
      {"Alt+Up keeps Up, with ALT", "\x1b[1;3A", {{0, 72}, true}},
      {"keypad 8 (application mode)", "\x1bOx", {{'8', 72}}},
      {"keypad 0 (application mode)", "\x1bOp", {{'0', 82}}},
      {"keypad 5 (application mode)", "\x1bOu", {{'5', 76}}},
      {"a grave", "\xC3\xA0", {{0x85, 0}}},
      {"o grave", "\xC3\xB2", {{0x95, 0}}},
      {"e acute", "\xC3\xA9", {{0x82, 0}}},
      {"Alt+e grave keeps the letter", "\x1b\xC3\xA8", {{0x8A, 0}, true}},
  };
  // Comparing with a list of one key also catches stray bytes that would be typed after it.
  for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), std::vector<TerminalKey>{c.expected}) << c.what;
}

TEST(TerminalKeys, CtrlF11AndCtrlF12FlipTheMachinesSwitchesAndTypeNothing) {
  EXPECT_EQ(decode("\x1b[23;5~"), (std::vector<TerminalKey>{{{}, false, pc::Switch::WriteProtection}}));
  EXPECT_EQ(decode("\x1b[24;5~"), (std::vector<TerminalKey>{{{}, false, pc::Switch::PrinterReady}}));
  // No modifier, Shift alone, and Alt with Ctrl (7 is 1 + 2 + 4) must all leave the switches
  // alone. The + 1 keeps the ESC out of the failure message.
  for (const char* other : {"\x1b[23~", "\x1b[24;2~", "\x1b[24;7~"}) EXPECT_TRUE(decode(other).empty()) << other + 1;
}

TEST(TerminalKeys, ALoneEscapeWaitsForTheTimeout) {
  KeyDecoder d;
  // A lone ESC may still begin a sequence, so feed() reports nothing and pending() tells the
  // caller to run the timeout.
  EXPECT_TRUE(d.feed("\x1b").empty());
  EXPECT_TRUE(d.pending());
  EXPECT_EQ(d.flush(), (std::vector<TerminalKey>{{{27, 1}}}));
  EXPECT_FALSE(d.pending());
  // Two escapes are two Esc keys; an unfinished sequence cut by the timeout is Esc and its text.
  EXPECT_EQ(decode("\x1b\x1b"), (std::vector<TerminalKey>{{{27, 1}}, {{27, 1}}}));
  // Only the ESC is taken off as a key; the '[' left behind is then decoded as ordinary text.
  EXPECT_EQ(decode("\x1b["), (std::vector<TerminalKey>{{{27, 1}}, {{'[', 0x1A}}}));
}

TEST(TerminalKeys, SequencesAndCharactersSplitAcrossReadsStillDecode) {
  KeyDecoder d;
  // F10 is cut between its digits: a decoder that gave up here would type "1~" from the next read.
  EXPECT_TRUE(d.feed("\x1b[2").empty());
  // The 0xC3 at the end is the first half of a letter and waits for the 0xB9 of the next read.
  EXPECT_EQ(d.feed("1~x\xC3"), (std::vector<TerminalKey>{{{0, 68}}, {{'x', 45}}}));
  EXPECT_EQ(d.feed("\xB9"), (std::vector<TerminalKey>{{{0x97, 0}}}));
  // An ALT prefix must wait along with its half letter, or the flag would be lost from the a
  // grave.
  EXPECT_TRUE(d.feed("\x1b\xC3").empty());
  EXPECT_EQ(d.feed("\xA0x"), (std::vector<TerminalKey>{{{0x85, 0}, true}, {{'x', 45}}}));
  EXPECT_FALSE(d.pending());
}

TEST(TerminalKeys, CtrlCInterrupts) {
  KeyDecoder d;
  EXPECT_FALSE(d.interrupted());
  // The key typed before Ctrl+C is still delivered, and the 3 itself gives none.
  EXPECT_EQ(d.feed("a\x03"), (std::vector<TerminalKey>{{{'a', 30}}}));
  EXPECT_TRUE(d.interrupted());
}

}  // namespace
