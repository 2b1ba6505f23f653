/*
 * Checks both sides of text on the graphics screen: the character the video keeps for a cell and
 * the 8 x 8 pixels it shows there. The tests write through the drawing object, then read back
 * through the two helpers, which take 1-based rows and columns as locate does. Scrolls, boxes and
 * clears must keep the two sides in step, and numbers must come out in the formats of printNumber
 * and printMasked.
 */
#include <gtest/gtest.h>

#include "pc/host/headless/screen_dump.hpp"
#include "pc/runtime/graphics/tests/screen_fixture.hpp"

namespace {

using graphics_test::Screen;

// The video counts cells from 0, hence the two subtractions.
std::string cellText(Screen& s, int row, int column, int length) {
  std::string t;
  for (int c = column; c < column + length; ++c) t += static_cast<char>(s.machine.video().cell(row - 1, c - 1).ch);
  return t;
}

// The 64 pixels of a 1-based text cell.
std::vector<int> cellPixels(Screen& s, int row, int column) {
  std::vector<int> p;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) p.push_back(s.at(8 * (column - 1) + x, 8 * (row - 1) + y));
  return p;
}

TEST(GraphicsText, CharactersAreDrawnInTheirCellsWhiteOnBlackAndKeptInTheCells) {
  for (auto [mode, columns, white] : {std::tuple{4, 40, 3}, {6, 80, 1}}) {
    Screen s(mode);
    // Pixel rows 0 to 15 are text rows 1 and 2, so both letters land on a painted ground. In mode
    // 6 colour 2 wraps to 0, which is why the untouched neighbour is expected black there.
    s.g.filledBox(0, 0, s.g.width() - 1, 15, 2);
    s.g.locate(1, columns);
    s.g.print("A");
    s.g.locate(2, 1);
    s.g.print("A");
    EXPECT_EQ(cellText(s, 1, columns, 1), "A");
    auto last = cellPixels(s, 1, columns), first = cellPixels(s, 2, 1);
    EXPECT_EQ(last, first) << "mode " << mode << ": the same glyph in any cell";
    int ink = static_cast<int>(std::count(last.begin(), last.end(), white));
    EXPECT_GT(ink, 8) << "mode " << mode;
    EXPECT_EQ(ink + std::count(last.begin(), last.end(), 0), 64) << "mode " << mode << ": the cell is replaced, ink on 0";
    EXPECT_EQ(s.at(8 * columns - 9, 3), mode == 6 ? 0 : 2) << "the cell to the left is untouched";
  }
}

TEST(GraphicsText, NumbersAndMasksInTheStandardFormat) {
  Screen s(4);
  s.g.locate(21, 2);
  s.g.print("0000000");
  // The zeros fill columns 2 to 8. Four characters from column 5 replace the last four and leave
  // columns 2 to 4, giving 0001500.
  s.g.locate(21, 9 - 4);
  s.g.printLine("1500");  // the score field: zeros to the left stay
  EXPECT_EQ(cellText(s, 21, 2, 7), "0001500");
  EXPECT_EQ(cellPixels(s, 21, 2), cellPixels(s, 21, 4));
  EXPECT_NE(cellPixels(s, 21, 4), cellPixels(s, 21, 5));
  // cursorRow counts from 0, so 21 is text row 22, the one after the printed row.
  EXPECT_EQ(s.machine.video().cursorRow(), 21) << "the line ended";
  s.g.locate(24, 4);
  s.g.printNumber(3);
  s.g.print("|");
  EXPECT_EQ(cellText(s, 24, 4, 4), " 3 |");
  Screen wide(6);
  wide.g.locate(1, 55);
  wide.g.printMasked("pH = ##.##", 6.999);
  // 6.999 rounds to 7.00, right-aligned in the five places of the mask, so a second blank follows
  // the one copied from the mask.
  EXPECT_EQ(cellText(wide, 1, 55, 10), "pH =  7.00");
  EXPECT_NE(pc::screenText(wide.machine.video()).find("pH =  7.00"), std::string::npos) << "text dumps show it";
}

TEST(GraphicsText, ScrollingMovesTheGlyphsAndBoxesAndClearingForgetTheText) {
  Screen s(4);
  s.g.locate(24, 1);
  s.g.print("X");
  auto x = cellPixels(s, 24, 1);
  s.g.printLine();
  EXPECT_EQ(cellPixels(s, 23, 1), x) << "the line end on row 24 scrolled the pixels too";
  EXPECT_EQ(cellText(s, 23, 1, 1), "X");
  EXPECT_EQ(s.lit(0, 184, 319, 199), 0);
  s.machine.video().scrollDown(2, 20, 0, 24, 9, 0x07);  // rows 21 to 25 down by two
  EXPECT_EQ(cellPixels(s, 25, 1), x);
  EXPECT_EQ(s.lit(0, 160, 319, 191), 0) << "the rows scrolled in are blank";

  s.g.locate(9, 21);
  s.g.print("V");
  // The cell at row 9, column 21 covers x 160 to 167 and y 64 to 71, wholly inside this box.
  s.g.filledBox(6, 5, 313, 134, 0);
  EXPECT_EQ(cellText(s, 9, 21, 1), " ") << "a box over the whole cell wiped the letter";
  s.g.locate(9, 21);
  s.g.print("V");
  // Starting at x 161 leaves the cell's first pixel column uncovered, so its character has to
  // stay.
  s.g.filledBox(161, 0, 170, 100, 1);
  EXPECT_EQ(cellText(s, 9, 21, 1), "V") << "part of the letter still shows";

  s.g.clear();
  EXPECT_EQ(s.lit(), 0);
  EXPECT_EQ(cellText(s, 23, 1, 1), " ");
  EXPECT_EQ(s.machine.video().cursorRow(), 0);
  EXPECT_EQ(s.machine.video().cursorCol(), 0);
}

}  // namespace
