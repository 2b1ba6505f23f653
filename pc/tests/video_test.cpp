/*
 * Drives pc::Video directly, without a machine, through teletype output, scrolling of rectangles
 * and mode changes. Rows and columns count from 0.
 */
#include <gtest/gtest.h>

#include "pc/machine/video.hpp"

namespace {

TEST(Video, TeletypeKeepsTheCellAttributeAndScrollsAtTheBottom) {
  pc::Video v(pc::Adapter::Colour, 3);
  v.writeCell(24, 0, ' ', 0x1E);
  v.setCursor(24, 0);
  v.teletype('A');
  EXPECT_EQ(v.cell(24, 0), (pc::Cell{'A', 0x1E}));
  v.teletype('\r');
  // On the bottom row a line feed scrolls the screen: 'A' rises to row 23 and the cursor stays on
  // row 24.
  v.teletype('\n');
  EXPECT_EQ(v.cell(23, 0).ch, 'A');
  EXPECT_EQ(v.cursorRow(), 24);
}

TEST(Video, ScrollUpAndDownMoveARectangleAndZeroLinesClearsIt) {
  pc::Video v(pc::Adapter::Colour, 3);
  for (int r = 0; r < 5; ++r) v.writeCell(r, 1, static_cast<uint8_t>('a' + r), 0x07);
  v.scrollUp(1, 0, 1, 4, 1, 0x70);
  EXPECT_EQ(v.cell(0, 1).ch, 'b');
  EXPECT_EQ(v.cell(4, 1), (pc::Cell{' ', 0x70}));
  // Two lines down within rows 0 to 4: the b that the first scroll brought to row 0 lands on row
  // 2.
  v.scrollDown(2, 0, 1, 4, 1, 0x17);
  EXPECT_EQ(v.cell(2, 1).ch, 'b');
  EXPECT_EQ(v.cell(0, 1), (pc::Cell{' ', 0x17}));
  v.scrollUp(0, 0, 0, 24, 79, 0x21);
  EXPECT_EQ(v.cell(2, 1), (pc::Cell{' ', 0x21}));
}

TEST(Video, ModesFollowTheAdapter) {
  pc::Video colour(pc::Adapter::Colour, 3);
  EXPECT_TRUE(colour.setMode(4));
  EXPECT_EQ(colour.width(), 320);
  EXPECT_TRUE(colour.setMode(6));
  EXPECT_EQ(colour.width(), 640);
  pc::Video text(pc::Adapter::Text, 3);
  EXPECT_FALSE(text.setMode(6));
  EXPECT_EQ(text.mode(), 3);
  pc::Video mono(pc::Adapter::Mono, 7);
  EXPECT_FALSE(mono.setMode(4));
  // The mono adapter accepts a request for mode 3 but stays in mode 7.
  EXPECT_TRUE(mono.setMode(3));
  EXPECT_EQ(mono.mode(), 7);
  pc::Video odd(pc::Adapter::Colour, 15);
  // The constructor takes a mode that setMode refuses.
  EXPECT_EQ(odd.mode(), 15);
  EXPECT_FALSE(odd.setMode(15));
}

}  // namespace
