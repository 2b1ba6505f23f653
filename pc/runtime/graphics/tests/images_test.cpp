/*
 * Checks capturing a rectangle of the screen and putting it back by exclusive-or. The tests draw
 * through the fixture's Graphics and compare single pixels, counts of lit pixels or the whole
 * framebuffer.
 */
#include <gtest/gtest.h>

#include "pc/runtime/graphics/tests/screen_fixture.hpp"

namespace {

using graphics_test::Screen;

// A busy background: frame, floors, a passage, a filled disc, a diagonal.
void drawBackground(pc::Graphics& g) {
  g.box(0, 0, 319, 145, 1);
  g.box(5, 4, 314, 140, 1);
  g.fill(2, 2, 1);
  g.filledBox(6, 45, 313, 49, 3);
  g.filledBox(60, 45, 110, 49, 2);
  g.circle(150, 80, 20, 2);
  g.fill(150, 80, 1, 2);
  g.line(0, 199, 319, 0, 3);
}

// Draws the figure over a cleared corner and leaves it on the screen, so a caller who wants only
// the image has to clear afterwards.
pc::Image figure(pc::Graphics& g) {
  g.filledBox(0, 0, 30, 30, 0);
  g.circle(10, 10, 9, 3);
  g.fill(10, 10, 2, 3);
  g.line(0, 20, 20, 0, 1);
  return g.capture(0, 0, 20, 20);
}

TEST(Images, CaptureTakesTheInclusiveRectangleInAnyCornerOrder) {
  Screen s(4);
  s.g.setPixel(10, 10, 2);
  s.g.setPixel(14, 12, 3);
  pc::Image a = s.g.capture(10, 10, 14, 12), b = s.g.capture(14, 12, 10, 10);
  EXPECT_EQ(a.width, 5);
  EXPECT_EQ(a.height, 3);
  EXPECT_EQ(a.pixels, b.pixels);
  EXPECT_EQ(a.at(0, 0), 2);
  EXPECT_EQ(a.at(4, 2), 3);
  pc::Image dot = s.g.capture(10, 10, 10, 10);
  EXPECT_EQ(dot.width * dot.height, 1);
  EXPECT_EQ(dot.at(0, 0), 2);
  // Five by five pixels, of which just the 2 x 2 at the corner are on the screen.
  pc::Image edge = s.g.capture(318, 198, 322, 202);
  EXPECT_EQ(edge.pixels.size(), 25u) << "off the screen reads as 0";
}

TEST(Images, PutTwiceRestoresAnyBackgroundExactly) {
  Screen s(4);
  pc::Image man = figure(s.g);
  s.g.clear();
  drawBackground(s.g);
  const auto before = s.machine.video().framebuffer();
  // Over the floors, the passage, the disc, the diagonal, and across every edge.
  for (auto [x, y] : {std::pair{70, 35}, {140, 70}, {2, 2}, {-8, 100}, {305, 190}, {150, -10}, {100.6, 30.4}}) {
    s.g.put(man, x, y);
    // Guards against a put that does nothing, which would also pass the restore check below.
    EXPECT_NE(s.machine.video().framebuffer(), before) << x << "," << y;
    s.g.put(man, x, y);
    EXPECT_EQ(s.machine.video().framebuffer(), before) << x << "," << y;
  }
  // Overlapping figures come off in any order.
  s.g.put(man, 50, 50);
  // The two share columns 60 to 70 and rows 55 to 70; exclusive-or does not depend on order, so
  // each figure still cancels itself there.
  s.g.put(man, 60, 55);
  s.g.put(man, 50, 50);
  s.g.put(man, 60, 55);
  EXPECT_EQ(s.machine.video().framebuffer(), before);
}

TEST(Images, PutIsExclusiveOrAndColourZeroLeavesTheScreen) {
  Screen s(4);
  s.g.filledBox(0, 0, 3, 0, 1);  // 1 1 1 1
  pc::Image image{4, 1, {0, 1, 2, 3}};
  // Over colour 1 the image gives 1^0 = 1, 1^1 = 0, 1^2 = 3 and 1^3 = 2.
  s.g.put(image, 0, 0);
  EXPECT_EQ(s.at(0, 0), 1);
  EXPECT_EQ(s.at(1, 0), 0);
  EXPECT_EQ(s.at(2, 0), 3);
  EXPECT_EQ(s.at(3, 0), 2);
  EXPECT_EQ(s.g.pen(), (pc::Point{3, 0})) << "a put does not move the pen";

  Screen clipped(4);
  pc::Image block{10, 10, std::vector<uint8_t>(100, 1)};
  // A 5 x 5 corner of the block stays visible here and another at the top left; a total of 50
  // shows that nothing wrapped round an edge.
  clipped.g.put(block, 315, 195);
  clipped.g.put(block, -5, -5);
  EXPECT_EQ(clipped.lit(), 50);
  EXPECT_EQ(clipped.lit(315, 195, 319, 199), 25);
  EXPECT_EQ(clipped.lit(0, 0, 4, 4), 25);
}

}  // namespace
