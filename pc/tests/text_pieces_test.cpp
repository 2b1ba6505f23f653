/*
 * Exercises the text-screen helpers, the timed key waits, the matching of answer keys and the
 * string helpers. The screen and key tests hand a lambda to runHeadless as the program, then check
 * the screen it left or the values it stored in captured variables. Keys come from the script in
 * the run options, and waits are measured on the machine's own clock.
 */
#include <gtest/gtest.h>

#include "pc/machine/machine.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/answer_key.hpp"
#include "pc/runtime/pause.hpp"
#include "pc/runtime/text_writer.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

using pc::testing::runHeadless;
using pc::testing::RunOptions;

TEST(TextPieces, FramesOfBothLinesWithAndWithoutTheInsideBlanked) {
  int cursorRow = 0, cursorColumn = 0;
  auto r = runHeadless(
      [&](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(3, 3);
        w.print("old");
        w.color(14, 1);
        // The rectangle is top, left, bottom, right. Blanking wipes the "old" at columns 3 to 5
        // and leaves the inside in the frame's colours, 1 * 16 + 14 = 0x1E.
        w.frame({2, 2, 4, 6}, pc::FrameLine::Single, pc::TextWriter::Fill::Blank);
        w.locate(3, 11);
        w.print("old");
        w.color(7, 0);
        w.frame({2, 10, 4, 80}, pc::FrameLine::Double);
        cursorRow = w.row(), cursorColumn = w.column();
        return 0;
      },
      {});
  EXPECT_EQ(r.text(2, 2, 5), "┌───┐");
  EXPECT_EQ(r.text(3, 2, 5), "│   │");
  EXPECT_EQ(r.text(4, 2, 5), "└───┘");
  EXPECT_EQ(r.attribute(3, 4), 0x1E);
  EXPECT_EQ(r.text(2, 10, 3) + r.text(2, 79, 2), "╔═══╗");
  EXPECT_EQ(r.text(3, 10, 4) + r.text(3, 80, 1), "║old║");  // the inside kept
  EXPECT_EQ(r.text(4, 10, 2) + r.text(4, 80, 1), "╚═╝");
  // after the bottom-right corner, pending at the end of the row
  EXPECT_EQ(cursorRow, 4);
  EXPECT_EQ(cursorColumn, 81);
}

TEST(TextPieces, OneBasedAndZeroBasedCellsMeetAtTheSamePlace) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextCells zero(m.video(), pc::TextCells::Origin::Zero);
        pc::TextWriter w(m);
        // 0-based (0, 0) and (0, 1) are the writer's columns 1 and 2, so the 'c' it puts at column
        // 3 completes "abc".
        zero.write(0, 0, "ab", 0x1F);
        w.writeCell(1, 3, 'c');
        // Rows 5 to 7 and columns 10 to 12 counted from 0 are rows 6 to 8 and columns 11 to 13 in
        // the checks below.
        zero.frame({5, 10, 7, 12}, pc::FrameLine::Double, 0x70);
        w.clear({7, 12, 7, 12}, 0x07);  // 1-based (7, 12) is 0-based (6, 11): the middle of the frame
        return 0;
      },
      {});
  EXPECT_EQ(r.text(1, 1, 3), "abc");
  EXPECT_EQ(r.attribute(1, 1), 0x1F);
  EXPECT_EQ(r.attribute(1, 3), 0x07);
  EXPECT_EQ(r.text(6, 11, 3), "╔═╗");
  EXPECT_EQ(r.text(7, 11, 3), "║ ║");
  EXPECT_EQ(r.attribute(7, 12), 0x07);
  EXPECT_EQ(r.attribute(7, 13), 0x70);
}

TEST(TextPieces, ScrollsMoveOnlyTheAreaAndBringInTheAttributeGiven) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        const char* rows[] = {"1abc", "2def", "3ghi", "4jkl"};
        for (int row = 1; row <= 4; ++row) {
          w.locate(row, 1);
          w.print(rows[row - 1]);
        }
        // Columns 2 and 3 of rows 1 to 3 hold ab, de, gh and become de, gh and blanks; columns 1
        // and 4 stay.
        w.scrollUp({1, 2, 3, 3}, 0x17);
        // Column 4 of rows 2 to 4 holds f, i, l. Moved down by two, f lands on row 4, i and l drop
        // out, and rows 2 and 3 come in blank.
        w.scrollDown({2, 4, 4, 4}, 0x70, 2);
        return 0;
      },
      {});
  EXPECT_EQ(r.text(1, 1, 4), "1dec");
  EXPECT_EQ(r.text(2, 1, 4), "2gh ");
  EXPECT_EQ(r.text(3, 1, 4), "3   ");
  EXPECT_EQ(r.text(4, 1, 4), "4jkf");
  EXPECT_EQ(r.attribute(3, 2), 0x17);
  EXPECT_EQ(r.attribute(2, 4), 0x70);
}

TEST(TextPieces, TimedPauseRunsItsTimeAcrossMidnightOrEndsAtAKey) {
  struct Case {
    double start;
    const char* keys;
    double lasted;  // machine seconds
    std::optional<pc::Key> key;
  };
  // Two cases start three seconds before midnight, so the time of day falls back to 0 during the
  // pause. The key of the last one comes a second after that, and the pause must still count 4
  // seconds.
  const Case cases[] = {
      {10 * 3600.0, "", 8, std::nullopt},
      {pc::Clock::kDay - 3, "", 8, std::nullopt},  // midnight is passed five seconds in
      {pc::Clock::kDay - 3, "wait:4 \"x\"", 4, pc::Key{'x', 45}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    double lasted = 0;
    std::optional<pc::Key> key;
    RunOptions options;
    options.startTime = c.start;
    options.keys = c.keys;
    // Longer than the 8-second pause, so the idle limit does not end the run first.
    options.idleLimit = 20;
    runHeadless(
        [&](pc::Machine& m) {
          const double before = m.clock().elapsed();
          key = pc::timedPause(m, 8);
          lasted = m.clock().elapsed() - before;
          return 0;
        },
        options);
    // Two ticks of slack, about 0.11 seconds; the keyWithin test below allows a millionth of a
    // second.
    EXPECT_NEAR(lasted, c.lasted, 2 / pc::Clock::kTicksPerSecond);
    EXPECT_EQ(key, c.key);
  }
}

TEST(TextPieces, KeyWithinWaitsMachineTimeToTheEndOrUntilAKey) {
  struct Case {
    const char* keys;
    double lasted;  // machine seconds, not rounded to a tick
    std::optional<pc::Key> key;
  };
  const Case cases[] = {{"", 8, std::nullopt}, {"wait:3 \"x\"", 3, pc::Key{'x', 45}}, {"Up", 0, pc::Key{0, pc::keys::kUp}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Starts at -1 because 0 is a valid result: the "Up" case, with its key ready at once, would
    // otherwise pass without being measured.
    double lasted = -1;
    std::optional<pc::Key> key;
    bool emptyAfter = false;
    RunOptions options;
    options.keys = c.keys;
    options.idleLimit = 20;
    runHeadless(
        [&](pc::Machine& m) {
          const double before = m.clock().elapsed();
          key = pc::keyWithin(m, 8);
          lasted = m.clock().elapsed() - before;
          emptyAfter = !m.keyWaiting();
          return 0;
        },
        options);
    EXPECT_NEAR(lasted, c.lasted, 1e-6);
    EXPECT_EQ(key, c.key);
    EXPECT_TRUE(emptyAfter) << "the key is taken";
  }
}

TEST(TextPieces, SingleKeyAnswersInEitherCase) {
  struct Case {
    pc::Key key;
    const char* answers;
    std::optional<char> answer;
  };
  // The answer comes back in the case of the list, so 'c' gives 'C'. A key with character 0 is
  // judged by that and not by its scan code, even though 46 is also the code of C.
  const Case cases[] = {
      {{'c', 46}, "CM", 'C'},          {{'M', 50}, "CM", 'M'},        {{'s', 31}, "SN", 'S'},
      {{'x', 45}, "CM", std::nullopt}, {{0, 46}, "CM", std::nullopt},  // Alt+C is not a C
      {{0x80, 0}, "CM", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::answerOf(c.key, c.answers), c.answer) << int(c.key.ch);

  int others = 0;
  char answer = 0;
  RunOptions options;
  options.keys = "\"x\" Up \"i\"";
  runHeadless(
      [&](pc::Machine& m) {
        // "x" and Up are no answers, and each calls the callback once; "i" ends the wait without
        // calling it.
        answer = pc::waitForAnswer(m, "CI", [&] { ++others; });
        return 0;
      },
      options);
  EXPECT_EQ(answer, 'I');
  EXPECT_EQ(others, 2);
}

TEST(TextPieces, StringHelpers) {
  EXPECT_EQ(pc::upper("Città 1x"), "CITTà 1X");  // only ASCII letters change, as on DOS
  EXPECT_EQ(pc::lower("MENU.INI"), "menu.ini");
  EXPECT_EQ(pc::trim(" \t ECHO ciao \r\n"), "ECHO ciao");
  // With spaces as the only characters to trim, the final tab stops the trimming and keeps the two
  // spaces before it.
  EXPECT_EQ(pc::trim("  NOME  \t", " "), "NOME  \t");
  EXPECT_EQ(pc::trim("    "), "");
  EXPECT_EQ(pc::padRight("4 - Fine", 12), "4 - Fine    ");
  EXPECT_EQ(pc::padRight("Formula chimica", 6), "Formula chimica") << "a longer text stays whole";
  EXPECT_EQ(pc::padRight("", 3), "   ");
  EXPECT_TRUE(pc::blank("        "));
  EXPECT_TRUE(pc::blank(""));
  EXPECT_FALSE(pc::blank("   x    "));
  EXPECT_FALSE(pc::blank("\t")) << "only spaces are blank";
}

}  // namespace
