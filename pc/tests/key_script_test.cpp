/*
 * Runs key scripts through parseKeyScript and checks the steps that come out, or the ScriptError
 * thrown instead. A step is a variant, so the tests pick its alternative with std::get or
 * std::get_if; keysOf flattens the key steps and errorOf turns a failure into its text. Accepted
 * scripts come first, then refused ones with the line and wording of the message, and last the
 * limit on the sum of the waits.
 */
#include <gtest/gtest.h>

#include "pc/host/headless/key_script.hpp"

namespace {

using namespace pc::headless;

// Steps of other kinds are passed over and the split into steps is lost, so grouping has to be
// checked on the steps themselves.
std::vector<pc::Key> keysOf(const std::vector<ScriptStep>& steps) {
  std::vector<pc::Key> out;
  for (const auto& s : steps)
    if (const auto* k = std::get_if<KeyStep>(&s)) out.insert(out.end(), k->keys.begin(), k->keys.end());
  return out;
}

TEST(KeyScript, ParsesTextNamesAndModifiers) {
  struct Case {
    const char* script;
    std::vector<pc::Key> keys;
  };
  // Each pair is a character and a scan code: Up has character 0, è has its code page 437 byte
  // 0x8A but scan code 0, and Ctrl+C has character 3 with the C key's 46.
  const Case cases[] = {
      {"\"aB\"", {{'a', 30}, {'B', 48}}},
      {"\"\\\"\\\\\"", {{'"', 40}, {'\\', 43}}},  // the keys that type them, as the BIOS gives
      {"\"è\"", {{0x8A, 0}}},
      {"Enter esc TAB Backspace Space", {{13, 28}, {27, 1}, {9, 15}, {8, 14}, {32, 57}}},
      {"Up Down Left Right Home End PgUp PgDn Ins Del",
       {{0, 72}, {0, 80}, {0, 75}, {0, 77}, {0, 71}, {0, 79}, {0, 73}, {0, 81}, {0, 82}, {0, 83}}},
      {"F1 F10 Alt+F10 Shift+F1 Ctrl+F10", {{0, 59}, {0, 68}, {0, 113}, {0, 84}, {0, 103}}},
      {"Alt+A alt+x Alt+1 Ctrl+End Ctrl+Home Shift+Tab Ctrl+C",
       {{0, 30}, {0, 45}, {0, 120}, {0, 117}, {0, 119}, {0, 15}, {3, 46}}},
      {"# a comment\n  Enter # another\n", {{13, 28}}},
      {"Enter# right after a name\nEsc#\n\"a\"# and a text", {{13, 28}, {27, 1}, {'a', 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(keysOf(parseKeyScript(c.script)), c.keys);
  }
}

TEST(KeyScript, ParsesStepsOtherThanKeys) {
  auto steps = parseKeyScript("alt-down [ \"ab\" Enter ] wait:2.5 screen:s.txt picture:p.png protect printer-off alt-up");
  // The bracketed group counts as one step, whatever number of keys it holds.
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_TRUE(std::get<AltStep>(steps[0]).down);
  const auto& group = std::get<KeyStep>(steps[1]);
  EXPECT_TRUE(group.typeAhead);
  EXPECT_EQ(group.keys.size(), 3u);
  EXPECT_DOUBLE_EQ(std::get<WaitStep>(steps[2]).seconds, 2.5);
  EXPECT_EQ(std::get<DumpStep>(steps[3]).file, "s.txt");
  EXPECT_EQ(std::get<DumpStep>(steps[4]).kind, DumpStep::Kind::Picture);
  EXPECT_EQ(std::get<ProfileStep>(steps[5]).kind, ProfileStep::Kind::Protect);
  EXPECT_EQ(std::get<ProfileStep>(steps[6]).kind, ProfileStep::Kind::PrinterOff);
  EXPECT_FALSE(std::get<AltStep>(steps[7]).down);
}

TEST(KeyScript, RejectsBadScriptsNamingTheLine) {
  // The two long F numbers do not fit 32 bits: they must be refused, not wrap round to a real key.
  const char* bad[] = {"Bogus",           "\"open",  "[ Enter", "Enter ]", "[ wait:1 ]",    "wait:", "wait:x",
                       "wait:-1",         "Alt+F11", "screen:", "\"\\n\"", "[ [ Enter ] ]", "Ctrl+", "F5555555555555555555",
                       "Alt+F99999999999"};
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    EXPECT_THROW(parseKeyScript(b), ScriptError);
  }
  // the line named is the one with the fault, also for a quote left open up to the end
  for (const char* script : {"Enter\n\nBogus", "Enter\n\n\"open\nEnter\n\n", "Enter\n\nwait:\nEnter"}) {
    SCOPED_TRACE(script);
    try {
      parseKeyScript(script);
      FAIL();
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
  }
}

std::string errorOf(std::string_view script) {
  try {
    parseKeyScript(script);
  } catch (const ScriptError& e) {
    return e.what();
  }
  // No expected message equals this text, so a script wrongly accepted shows up as a mismatch.
  return "(accepted)";
}

TEST(KeyScript, AnErrorShowsABadWordShortAndPrintable) {
  // A shown word is cut at 40 characters: "wait:" and 35 nines. The second script needs its
  // explicit length because it holds a NUL, and its bad word ends before the bracket.
  struct Case {
    std::string script;
    std::string error;
  } cases[] = {
      {std::string(1 << 20, 'x'), "key script line 1: unknown key '" + std::string(40, 'x') + "...'"},
      {std::string("Bo\0g\x1b[2Jus", 10), "key script line 1: unknown key 'Bo\\x00g\\x1b'"},
      {"\"a\\\x07\"", "key script line 1: unknown escape \\\\x07"},
      {"wait:" + std::string(100, '9'), "key script line 1: bad wait 'wait:" + std::string(35, '9') + "...'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(errorOf(c.script), c.error);
  }
}

TEST(KeyScript, TheWaitsMayAddUpToADayAndNoMore) {
  // A day is 86400 seconds, and exactly that much passes.
  EXPECT_NO_THROW(parseKeyScript("wait:86400"));
  EXPECT_NO_THROW(parseKeyScript("wait:43200 Enter wait:43200"));
  for (const char* script : {"wait:86401", "wait:43200 Enter wait:43200 wait:0.5", "wait:1e7"}) {
    SCOPED_TRACE(script);
    EXPECT_THROW(parseKeyScript(script), ScriptError);
  }
  // The line named is that of the wait that crosses the limit: 60000 fits, 120000 does not.
  EXPECT_EQ(errorOf("Enter\nwait:60000\nwait:60000"), "key script line 3: the waits add up to more than a day of machine time");
}

}  // namespace
