/*
 * Checks the escape sequences that ScreenWriter returns for a colour text screen. Each test draws
 * into a Video and searches the string from update() for the sequences expected. A writer
 * remembers what it sent, so repeated calls on one writer show the differences, while the colour
 * test takes a new writer for each depth to get a full screen.
 */
#include "pc/host/terminal/screen_writer.hpp"

#include <gtest/gtest.h>

namespace {

using pc::terminal::ColourDepth;
using pc::terminal::ScreenWriter;

size_t count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(ScreenWriter, SendsEverythingFirstThenOnlyTheCellsThatChanged) {
  pc::Video v(pc::Adapter::Colour, 3);
  v.writeCell(0, 0, 0xC9, 0x1F);  // ╔
  ScreenWriter w(ColourDepth::Basic16);
  std::string first = w.update(v, 0, 0);
  EXPECT_NE(first.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(first.find("\u2554"), std::string::npos);
  // One of the 80 x 25 cells holds the box corner, hence the 1 less.
  EXPECT_GE(count(first, " "), 80u * 25 - 1);  // every blank cell
  EXPECT_EQ(w.update(v, 0, 0), "");            // nothing changed, nothing sent

  v.writeCell(12, 40, 0x85, 0x0E);  // à in yellow
  v.setCursor(12, 41);
  std::string second = w.update(v, 2, 10);  // moved on the terminal: all again
  EXPECT_NE(second.find("\x1b[2J"), std::string::npos);
  v.writeCell(3, 7, 'Z', 0x0E);
  std::string third = w.update(v, 2, 10);
  EXPECT_EQ(third.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(third.find("\x1b[6;18H"), std::string::npos);  // row 3+2, column 7+10, 1-based
  EXPECT_EQ(count(third, "Z"), 1u);
  // Room for a cursor move, a colour and one character, but far too little for a redraw.
  EXPECT_LT(third.size(), 60u);
}

TEST(ScreenWriter, ColoursFollowTheTerminalsDepth) {
  pc::Video v(pc::Adapter::Colour, 3);
  v.writeCell(0, 0, 'A', 0x9E);  // blinking yellow on blue
  std::string basic = ScreenWriter(ColourDepth::Basic16).update(v, 0, 0);
  // 0x9E is the blink bit, background 1 and foreground 14: 5, 44 and 93 here.
  EXPECT_NE(basic.find("\x1b[0;5;93;44m"), std::string::npos);
  std::string direct = ScreenWriter(ColourDepth::Direct).update(v, 0, 0);
  EXPECT_NE(direct.find("\x1b[0;5;38;2;255;255;85;48;2;0;0;170m"), std::string::npos);
  std::string palette = ScreenWriter(ColourDepth::Palette256).update(v, 0, 0);
  EXPECT_NE(palette.find("38;5;227;48;5;19m"), std::string::npos);
}

TEST(ScreenWriter, TheCursorIsShownOnlyWhereTheScreenHasIt) {
  pc::Video v(pc::Adapter::Colour, 3);
  ScreenWriter w(ColourDepth::Basic16);
  v.setCursor(4, 5);
  std::string shown = w.update(v, 0, 0);
  // Row 4, column 5 counted from 0 is 5;6 on the terminal.
  EXPECT_NE(shown.rfind("\x1b[5;6H"), std::string::npos);
  EXPECT_NE(shown.find("\x1b[?25h"), std::string::npos);
  v.showCursor(false);
  // No cell changed, but hiding the cursor alone must still send something.
  EXPECT_NE(w.update(v, 0, 0).find("\x1b[?25l"), std::string::npos);
}

}  // namespace
