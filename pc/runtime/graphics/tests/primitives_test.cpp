/*
 * Pins down the drawing primitives: modes, pixel rounding, clipping, lines, circles, fills and the
 * pen. Most tests run a table of cases, with a new Screen per case so that nothing drawn earlier
 * affects the counts. They compare the number of lit pixels on the whole screen with the number
 * inside an expected rectangle; when the two agree, nothing was painted elsewhere. The expected
 * numbers follow from rounding halves to even and from rectangles that include both corners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "pc/host/frontend_port.hpp"
#include "pc/runtime/graphics/tests/screen_fixture.hpp"

namespace {

using graphics_test::Screen;
constexpr double kPi = std::numbers::pi;

TEST(GraphicsModes, SizesColoursAndPenFollowTheMode) {
  Screen s(4);
  EXPECT_EQ(s.g.width(), 320);
  EXPECT_EQ(s.g.colourCount(), 4);
  EXPECT_EQ(s.g.pen(), (pc::Point{160, 100}));
  EXPECT_EQ(s.g.penColour(), 3);
  // Something to clear, so the zero count after the mode change means something.
  s.g.filledBox(0, 0, 50, 50, 2);
  ASSERT_TRUE(s.g.setMode(6));
  EXPECT_EQ(s.lit(), 0) << "setting a mode clears the screen";
  EXPECT_EQ(s.g.width(), 640);
  EXPECT_EQ(s.g.colourCount(), 2);
  EXPECT_EQ(s.g.pen(), (pc::Point{320, 100}));
  EXPECT_EQ(s.g.penColour(), 1);
  // Two colours give a mask of 1, and 3 & 1 = 1.
  s.g.setPixel(5, 5, 3);
  EXPECT_EQ(s.at(5, 5), 1) << "colours wrap to the mode's count";
}

// Covers both ways to lack graphics: an adapter switched off while a graphics mode is showing, and
// a machine set up with a text adapter, which stays in mode 3.
TEST(GraphicsModes, FailWithoutAGraphicsAdapterAndChangeNothing) {
  Screen textOnly(4);
  pc::FrontendPort(textOnly.machine).setGraphicsAvailable(false);
  EXPECT_FALSE(textOnly.g.setMode(6));
  EXPECT_EQ(textOnly.machine.video().mode(), 4);

  pc::Machine m(pc::Profile{.adapter = pc::Adapter::Text}, pc::Clock::virtualAt(0), std::filesystem::temp_directory_path());
  pc::Graphics g(m);
  EXPECT_FALSE(g.setMode(4));
  EXPECT_EQ(m.video().mode(), 3);
  g.line(0, 0, 100, 100, 1);  // harmless in a text mode
  EXPECT_EQ(g.pixel(0, 0), pc::Graphics::kOutside);
}

TEST(GraphicsPixels, ReadingOutsideTheScreenGivesNoColour) {
  Screen s(4);
  // With the whole screen in colour 3, a read that wrapped to a neighbouring row would return 3
  // instead of kOutside.
  s.g.filledBox(0, 0, 319, 199, 3);
  for (auto [x, y] : {std::pair{-1, 0}, {320, 0}, {0, -1}, {0, 200}, {-5000, 5000}}) {
    int v = s.g.pixel(x, y);
    EXPECT_EQ(v, pc::Graphics::kOutside) << x << "," << y;
    EXPECT_TRUE(v != 2 && v != 3);
  }
  EXPECT_EQ(s.g.pixel(319, 199), 3);
  EXPECT_EQ(s.g.pixel(319.4, 199.4), 3);
  // Rounding comes before the bounds check: 319.6 becomes 320, one past the last column, while
  // 319.4 above is still 319.
  EXPECT_EQ(s.g.pixel(319.6, 100), pc::Graphics::kOutside);
}

TEST(GraphicsPixels, FractionalCoordinatesGoToTheNearestPixelHalvesToEven) {
  Screen s(4);
  s.g.setPixel(10.4, 20.6, 1);
  EXPECT_EQ(s.at(10, 21), 1);
  s.g.setPixel(11.5, 30, 2);  // 12
  s.g.setPixel(12.5, 31, 2);  // 12
  s.g.setPixel(-0.5, 32, 2);  // 0
  EXPECT_EQ(s.at(12, 30), 2);
  EXPECT_EQ(s.at(12, 31), 2);
  EXPECT_EQ(s.at(0, 32), 2);
  EXPECT_EQ(s.g.pen(), (pc::Point{0, 32}));
  // The ends round to 41 and 44 on row 50, so four pixels are lit.
  s.g.line(40.6, 50.4, 44.4, 50.4, 3);
  EXPECT_EQ(s.lit(0, 50, 319, 50), 4);
  EXPECT_EQ(s.at(41, 50), 3);
  EXPECT_EQ(s.at(44, 50), 3);
}

// Each shape reaches past the screen; wrapping onto the next row or column is the fault to catch.
TEST(GraphicsClipping, ShapesCrossingEveryEdgeAreClipped) {
  // A shape, how many of its pixels survive clipping, and the rectangle they must stay in.
  struct Case {
    const char* name;
    std::function<void(pc::Graphics&)> draw;
    int lit;
    Screen::Bounds within;  // every lit pixel lies in here
  };
  // The counts come from the visible part. The box cut by the right edge keeps 20 pixels of its
  // top row, 20 of its bottom row and the 9 between them on the left side; its right side at x =
  // 340 is gone. The filled box past the bottom keeps 10 columns by 5 rows. The box round the
  // screen has its four sides just outside, so nothing shows.
  const Case cases[] = {
      {"line across left and right", [](auto& g) { g.line(-100, 50, 400, 50, 1); }, 320, {0, 50, 319, 50}},
      {"line across top and bottom", [](auto& g) { g.line(60, -30, 60, 230, 1); }, 200, {60, 0, 60, 199}},
      {"diagonal out of the bottom right", [](auto& g) { g.line(310, 190, 330, 210, 1); }, 10, {310, 190, 319, 199}},
      {"diagonal out of the top left", [](auto& g) { g.line(-10, -10, 9, 9, 1); }, 10, {0, 0, 9, 9}},
      {"line wholly outside", [](auto& g) { g.line(-20, 300, 500, 300, 1); }, 0, {}},
      {"pixels just outside",
       [](auto& g) { g.setPixel(320, 0, 1), g.setPixel(-1, 5, 1), g.setPixel(0, 200, 1), g.setPixel(5, -1, 1); },
       0,
       {}},
      {"box round the screen", [](auto& g) { g.box(-1, -1, 320, 200, 1); }, 0, {}},
      {"box cut by the right edge", [](auto& g) { g.box(300, 10, 340, 20, 1); }, 20 + 20 + 9, {300, 10, 319, 20}},
      {"filled box past every edge", [](auto& g) { g.filledBox(-5, -5, 330, 205, 2); }, 320 * 200, {0, 0, 319, 199}},
      {"filled box past the bottom", [](auto& g) { g.filledBox(10, 195, 19, 260, 2); }, 50, {10, 195, 19, 199}},
      {"fill seeded outside", [](auto& g) { g.fill(-1, 10, 3); }, 0, {}},
  };
  for (const auto& c : cases) {
    Screen s(4);
    c.draw(s.g);
    int lit = s.lit();
    EXPECT_EQ(lit, c.lit) << c.name;
    // The same count taken inside the rectangle alone; a smaller number means some pixels landed
    // elsewhere.
    EXPECT_EQ(s.lit(c.within.left, c.within.top, c.within.right, c.within.bottom), lit)
        << c.name << " leaked out of its part of the screen";
  }
}

// A circle on a corner is the quarter of the same circle drawn in the middle that falls on the screen.
TEST(GraphicsClipping, CirclesOnTheCornersAreTheQuartersOfAWholeOne) {
  Screen whole(4);
  whole.g.circle(160, 100, 20, 3);
  struct Case {
    const char* name;
    int x, y;    // centre on the screen's corner
    int sx, sy;  // which way the quarter on the screen lies
  };
  for (const Case c : {Case{"top left", 0, 0, 1, 1}, Case{"bottom right", 319, 199, -1, -1}, Case{"top right", 319, 0, -1, 1},
                       Case{"bottom left", 0, 199, 1, -1}}) {
    Screen s(4);
    s.g.circle(c.x, c.y, 20, 3);
    int quarter = 0, mismatches = 0;
    // Goes to 25, past the radius of 20, so that blank pixels beyond the outline are compared as
    // well.
    for (int dy = 0; dy <= 25; ++dy)
      for (int dx = 0; dx <= 25; ++dx) {
        const int want = whole.at(160 + c.sx * dx, 100 + c.sy * dy);
        quarter += want != 0;
        mismatches += s.at(c.x + c.sx * dx, c.y + c.sy * dy) != want;
      }
    // Without this, two blank areas would match and pass.
    EXPECT_GT(quarter, 20) << c.name;
    EXPECT_EQ(mismatches, 0) << c.name;
    // Catches pixels outside the compared square, such as those wrapped to the opposite edge.
    EXPECT_EQ(s.lit(), quarter) << c.name << ": pixels beyond the quarter (wrapped round an edge)";
  }
}

TEST(GraphicsLines, BoxesAndLinesTouchTheirEndsAndNothingElse) {
  Screen s(4);
  // Ten columns across and five rows down: one pixel per column, 11 with both ends.
  s.g.line(20, 10, 10, 15, 1);  // drawn right to left, shallow
  EXPECT_EQ(s.at(20, 10), 1);
  EXPECT_EQ(s.at(10, 15), 1);
  EXPECT_EQ(s.lit(), 11) << s.picture(8, 8, 22, 17);
  Screen b(4);
  b.g.box(30, 40, 20, 30, 2);  // corners in any order
  // Sides of 11 pixels that share their corners: 4 x 10 = 40. Filled, the same box is 11 x 11 =
  // 121.
  EXPECT_EQ(b.lit(), 40);
  EXPECT_EQ(b.lit(21, 31, 29, 39), 0) << "an outline is hollow";
  b.g.filledBox(30, 40, 20, 30, 3);
  EXPECT_EQ(b.lit(), 121);
  EXPECT_EQ(b.at(25, 35), 3);
}

// Extents are twice the whole-pixel radius plus one. Radius 7 at aspect 2 has a horizontal radius
// of 3.5, which rounds to 4 and gives a width of 9; radius 5 at aspect 0.5 has a vertical radius
// of 2.5, which rounds to 2 and gives a height of 5. At aspect 0.1 the vertical radius rounds to 0
// and a flat line one pixel high remains.
TEST(GraphicsCircles, AspectMakesTheRadiusVerticalOrHorizontal) {
  struct Case {
    double radius, aspect;
    int width, height;
  };
  // Above 1 the radius is vertical; below 1 it is horizontal.
  for (auto c : {Case{7, 2, 9, 15}, Case{5, 0.5, 11, 5}, Case{15, 2, 17, 31}, Case{5, 0.1, 11, 1}, Case{6, 1, 13, 13}}) {
    Screen s(4);
    s.g.circle(100, 100, c.radius, 3, {.aspect = c.aspect});
    auto b = s.bounds();
    EXPECT_EQ(b.height(), c.height) << "radius " << c.radius << " aspect " << c.aspect << "\n"
                                    << s.picture(b.left, b.top, b.right, b.bottom);
    EXPECT_EQ(b.width(), c.width) << "radius " << c.radius << " aspect " << c.aspect;
    // The first and last columns lie equally far from 100, so their sum is 200.
    EXPECT_EQ(b.left + b.right, 200) << "centred";
    EXPECT_EQ(b.top + b.bottom, 200) << "centred";
    EXPECT_EQ(s.g.pen(), (pc::Point{100, 100}));
  }
}

TEST(GraphicsCircles, WithoutAnAspectTheyAreRoundOnA4By3Display) {
  // 320 pixels across and 200 down fill the same 4:3 picture: a pixel is 5/6 as wide as tall
  // in 320 x 200, 5/12 in 640 x 200.
  for (auto [mode, pixelWidth] : {std::pair{4, 5.0 / 6}, {6, 5.0 / 12}}) {
    Screen s(mode);
    s.g.circle(200, 100, 30, 1);
    auto b = s.bounds();
    EXPECT_EQ(b.width(), 61);
    // The vertical radius is 25 in mode 4, so 51 rows against 50.8; in mode 6 it is 12.5, rounded
    // to 12, so 25 rows against 25.4. The tolerance covers this rounding.
    EXPECT_NEAR(b.height(), b.width() * pixelWidth, 2.0) << "mode " << mode;
  }
  Screen small(6);
  small.g.circle(40, 100, 2, 1);  // the markers of the titration graph
  auto b = small.bounds();
  EXPECT_EQ(b.width(), 5);
  // The vertical radius of 0.83 rounds to 1, which makes three rows; the bounds leave room for a
  // flatter marker.
  EXPECT_GE(b.height(), 1);
  EXPECT_LE(b.height(), 3);
}

TEST(GraphicsCircles, ArcsRunCounterClockwiseFromStartToEnd) {
  struct Case {
    double start, end;
    int left, top, right, bottom;  // where the arc may lie, relative to the centre
  };
  // Angles grow counter-clockwise but y grows down the screen, so the quarter from 0 to pi/2 has
  // negative y offsets.
  const Case cases[] = {
      {0, kPi / 2, 0, -20, 20, 0},             // upper right quarter
      {kPi / 2, kPi, -20, -20, 0, 0},          // upper left
      {kPi, 3 * kPi / 2, -20, 0, 0, 20},       // lower left
      {3 * kPi / 2, kPi / 2, 0, -20, 20, 20},  // through 0: the right half
      {1.6, 2.5, -20, -20, 0, 0},              // a highlight of the bubble
  };
  for (const auto& c : cases) {
    Screen s(4);
    s.g.circle(100, 100, 20, 3, {.start = c.start, .end = c.end, .aspect = 1});
    int lit = s.lit();
    // An arc that drew nothing would pass the containment check below.
    EXPECT_GT(lit, 3) << c.start << " to " << c.end;
    EXPECT_EQ(s.lit(100 + c.left, 100 + c.top, 100 + c.right, 100 + c.bottom), lit) << c.start << " to " << c.end << "\n"
                                                                                    << s.picture(78, 78, 122, 122);
  }
  Screen whole(4), full(4);
  whole.g.circle(100, 100, 20, 3, {.aspect = 1});
  // Giving start and end turns on the angle test that the plain circle skips. It matches only
  // because an end of exactly 2 pi is kept and not reduced to 0.
  full.g.circle(100, 100, 20, 3, {.start = 0, .end = 2 * kPi, .aspect = 1});
  EXPECT_EQ(whole.machine.video().framebuffer(), full.machine.video().framebuffer()) << "0 to 2 pi is the whole circle";
}

TEST(GraphicsFill, StopsAtItsBorderAndDoesNotLeakThroughAClosedOutline) {
  // A diamond of diagonal steps: closed for a four-way fill though its pixels only touch corners.
  Screen s(4);
  s.g.line(50, 30, 70, 50, 1);
  s.g.line(70, 50, 50, 70, 1);
  s.g.line(50, 70, 30, 50, 1);
  s.g.line(30, 50, 50, 30, 1);
  s.g.fill(50, 50, 2, 1);
  EXPECT_EQ(s.lit(), s.lit(30, 30, 70, 70)) << "the fill got out";
  EXPECT_EQ(s.at(50, 50), 2);
  // The pixel just under the top corner, reachable only from below: the fill gets into the narrow
  // tips.
  EXPECT_EQ(s.at(50, 31), 2);
  EXPECT_EQ(s.at(50, 30), 1) << "the border stays";
  EXPECT_EQ(s.g.pen(), (pc::Point{50, 50}));

  // The egg: an outline and a fill of the same colour.
  Screen egg(4);
  // Aspect 2 makes the horizontal radius 3.5, rounded to 4, and the vertical one 7: columns 6 to
  // 14, rows 3 to 17. The rectangle checked below adds a margin of one pixel.
  egg.g.circle(10, 10, 7, 3, {.aspect = 2});
  int outline = egg.lit();
  egg.g.fill(10, 10, 3);
  EXPECT_GT(egg.lit(), outline + 40);
  EXPECT_EQ(egg.lit(), egg.lit(5, 2, 15, 18));

  // One pixel missing from the outline lets it out.
  Screen leaky(4);
  leaky.g.box(20, 20, 40, 40, 1);
  // Opens the right side, leaving 79 of the 80 outline pixels; the fill passes through this gap to
  // the rest of the screen.
  leaky.g.setPixel(40, 30, 0);
  leaky.g.fill(30, 30, 2, 1);
  EXPECT_EQ(leaky.lit(), 320 * 200) << "the fill reaches every edge of the screen";
  int filled = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) filled += leaky.at(x, y) == 2;
  EXPECT_EQ(filled, 320 * 200 - 79) << "everything but the 79 pixels left of the outline";
}

TEST(GraphicsFill, BorderColourDefaultsToTheFillColourAndOtherColoursAreFilledOver) {
  Screen s(4);
  s.g.box(20, 20, 40, 40, 3);
  // Spans the inside from top to bottom, so the right half can be reached only by crossing it.
  s.g.line(30, 21, 30, 39, 2);  // the fill colour, but not the border: it is crossed
  s.g.fill(25, 25, 2, 3);
  EXPECT_EQ(s.at(35, 35), 2);
  EXPECT_EQ(s.at(20, 30), 3);
  EXPECT_EQ(s.at(10, 10), 0);

  Screen same(4);
  same.g.box(20, 20, 40, 40, 1);
  same.g.setPixel(25, 25, 2);
  // With no border given, the fill stops at colour 1 and paints over the lone pixel of colour 2;
  // outline and inside together are 21 x 21.
  same.g.fill(30, 30, 1);
  EXPECT_EQ(same.lit(), same.lit(20, 20, 40, 40));
  EXPECT_EQ(same.lit(), 21 * 21);
  EXPECT_EQ(same.at(25, 25), 1);

  Screen onBorder(4);
  onBorder.g.box(20, 20, 40, 40, 1);
  onBorder.g.fill(20, 30, 2, 1);
  EXPECT_EQ(onBorder.lit(), 80) << "a seed on the border fills nothing";
}

// Checks the pen twice: by its reported position, and by where a drawing string that follows it
// begins.
TEST(GraphicsPen, EveryOperationButPutLeavesThePenWhereTheRulesSay) {
  struct Case {
    const char* name;
    std::function<void(pc::Graphics&)> draw;
    pc::Point pen;
  };
  pc::Image dot{1, 1, {1}};
  // The pen goes to the second corner as given, so the filled box with swapped corners ends at its
  // top left. It is not clipped either: the line ending outside leaves it at (400, -40). The put
  // and clear cases first move the pen to (3, 4), to tell staying there from going back to the
  // centre.
  const Case cases[] = {
      {"pixel", [](auto& g) { g.setPixel(7, 8, 1); }, {7, 8}},
      {"line", [](auto& g) { g.line(1, 2, 30, 40, 1); }, {30, 40}},
      {"line ending outside", [](auto& g) { g.line(1, 2, 400, -40, 1); }, {400, -40}},
      {"box", [](auto& g) { g.box(1, 2, 30, 40, 1); }, {30, 40}},
      {"filled box", [](auto& g) { g.filledBox(30, 40, 1, 2, 1); }, {1, 2}},
      {"circle", [](auto& g) { g.circle(50.4, 60.6, 5, 1); }, {50, 61}},
      {"fill", [](auto& g) { g.fill(70, 80, 1); }, {70, 80}},
      {"put", [&](auto& g) { g.setPixel(3, 4, 1), g.put(dot, 100, 100); }, {3, 4}},
      {"clear", [](auto& g) { g.setPixel(3, 4, 1), g.clear(); }, {160, 100}},
  };
  for (const auto& c : cases) {
    Screen s(4);
    c.draw(s.g);
    EXPECT_EQ(s.g.pen(), c.pen) << c.name;
    s.g.draw("c1 r1");  // a drawing string starts at the pen
    // Looks only where the pixel to the right of the pen is on the screen; column 319 has none.
    if (c.pen.x >= 0 && c.pen.x < 319 && c.pen.y >= 0 && c.pen.y < 200) {
      EXPECT_EQ(s.at(c.pen.x + 1, c.pen.y), 1) << c.name;
    }
  }
}

}  // namespace
