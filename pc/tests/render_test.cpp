/*
 * Draws pc::Video screens into a pc::Picture and compares pixels, or the set of colours in a cell,
 * with values written out here. The early tests call renderScreen, which builds a whole picture
 * from the video state and a blink phase. The later ones keep one ScreenRenderer and one Picture
 * through several update calls, so the rectangles each call returns depend on what the calls
 * before it drew. There the kept picture is compared with a fresh renderScreen of the same state,
 * which shows up a change that update missed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "pc/host/render.hpp"
#include "pc/machine/font.hpp"

namespace {

// Text colours 0, 1, 14 and 15 as the picture holds them, red in the high byte.
constexpr uint32_t kBlack = 0x000000, kBlue = 0x0000AA, kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

// The colours found in the 8x16 cell (text modes, 80 columns) at a 0-based row and column.
std::set<uint32_t> cellColours(const pc::Picture& p, int row, int col, int width = 8) {
  // A set forgets where the colours lie: it proves which ones occur in the cell, not the shape
  // they form.
  std::set<uint32_t> out;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < width; ++x) out.insert(p.at(col * width + x, row * 16 + y));
  return out;
}

TEST(Render, TextCellsUseTheGlyphAndTheAttributeColours) {
  pc::Video v(pc::Adapter::Colour, 3);
  v.showCursor(false);
  v.writeCell(2, 5, 'A', 0x1E);
  pc::Picture p = pc::renderScreen(v);
  const auto& glyph = pc::glyph8x16('A');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a glyph row is the leftmost pixel: x = 0 shifts by 7, x = 7 by 0.
      bool on = (glyph[static_cast<size_t>(y)] >> (7 - x)) & 1;
      // Cell (2, 5) starts at pixel (40, 32). Attribute 0x1E is foreground 14 on background 1. The
      // assert stops at the first wrong pixel instead of reporting up to 128.
      ASSERT_EQ(p.at(5 * 8 + x, 2 * 16 + y), on ? kYellow : kBlue) << x << "," << y;
    }
  EXPECT_EQ(cellColours(p, 2, 6), std::set<uint32_t>{kBlack});
  // Background colours stop at 7: bit 7 is the blink.
  EXPECT_EQ(pc::textPalette()[8], 0x555555u);
}

TEST(Render, BlinkingCharactersVanishInTheOffPhase) {
  pc::Video v(pc::Adapter::Colour, 3);
  v.writeCell(0, 0, 'X', 0x9E);  // yellow on blue, blinking
  v.writeCell(0, 1, 'X', 0x1E);
  // The cursor is off in both phases because a new Video has it in cell (0, 0), the one read here,
  // where its pixels could spoil the all-blue set.
  pc::Picture off = pc::renderScreen(v, {.characters = false, .cursor = false});
  EXPECT_EQ(cellColours(off, 0, 0), std::set<uint32_t>{kBlue});
  EXPECT_EQ(cellColours(off, 0, 1), (std::set<uint32_t>{kBlue, kYellow}));
  pc::Picture on = pc::renderScreen(v, {.characters = true, .cursor = false});
  EXPECT_EQ(cellColours(on, 0, 0), (std::set<uint32_t>{kBlue, kYellow}));
}

// Which pixel rows of the cursor's cell the cursor paints, for a shape.
std::vector<int> cursorRows(int start, int end, int mode = 3) {
  pc::Video v(pc::Adapter::Colour, mode);
  // A blank with a white foreground: any white pixel in the cell comes from the cursor, not from a
  // glyph.
  v.writeCell(4, 7, ' ', 0x0F);
  v.setCursor(4, 7);
  v.setCursorShape(start, end);
  pc::Picture p = pc::renderScreen(v);
  int width = pc::Picture::kWidth / v.columns();
  std::vector<int> rows;
  // Samples only the left edge of the cell, so the result tells the cursor's height and not its
  // width.
  for (int y = 0; y < 16; ++y)
    if (p.at(7 * width, 4 * 16 + y) == kWhite) rows.push_back(y);
  return rows;
}

TEST(Render, TheCursorShowsItsShape) {
  EXPECT_EQ(cursorRows(6, 7), (std::vector<int>{12, 13, 14, 15}));                // underline
  EXPECT_EQ(cursorRows(4, 7), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));  // half block
  EXPECT_EQ(cursorRows(0, 7).size(), 16u);
  EXPECT_TRUE(cursorRows(0x20 | 6, 7).empty());  // hidden by bit 5
  // A start below the end line draws nothing; it does not wrap round into two parts.
  EXPECT_TRUE(cursorRows(7, 6).empty());
  EXPECT_EQ(cursorRows(6, 7, 1), (std::vector<int>{12, 13, 14, 15}));  // 40 columns: same cell rows

  // The phase and showCursor each hide the cursor on their own: the last check uses the default
  // phase, which drew it a moment before.
  pc::Video v(pc::Adapter::Colour, 3);
  v.writeCell(0, 0, ' ', 0x0F);
  EXPECT_EQ(cellColours(pc::renderScreen(v, {.characters = true, .cursor = false}), 0, 0), std::set<uint32_t>{kBlack});
  EXPECT_EQ(cellColours(pc::renderScreen(v), 0, 0), (std::set<uint32_t>{kBlack, kWhite}));
  v.showCursor(false);
  EXPECT_EQ(cellColours(pc::renderScreen(v), 0, 0), std::set<uint32_t>{kBlack});
}

TEST(Render, FortyColumnCellsAreTwiceAsWide) {
  pc::Video v(pc::Adapter::Colour, 1);
  v.showCursor(false);
  v.writeCell(0, 39, 0xDB, 0x0E);  // full block in the last column
  pc::Picture p = pc::renderScreen(v);
  EXPECT_EQ(cellColours(p, 0, 39, 16), std::set<uint32_t>{kYellow});
  // Column 39 starts at 39 * 16 = 624, so pixel 623 still belongs to the empty column 38.
  EXPECT_EQ(p.at(623, 0), kBlack);
  EXPECT_EQ(p.at(624, 0), kYellow);
}

TEST(Render, MonochromeAttributes) {
  pc::Video v(pc::Adapter::Mono, 7);
  v.showCursor(false);
  v.writeCell(0, 0, 0xDB, 0x07);
  v.writeCell(0, 1, 0xDB, 0x0F);
  v.writeCell(0, 2, ' ', 0x70);   // reverse
  v.writeCell(0, 3, 0xDB, 0x00);  // unseen
  v.writeCell(0, 4, ' ', 0x01);   // underline
  pc::Picture p = pc::renderScreen(v);
  // The two shades are read from full blocks rather than fixed here: the test asks only that they
  // are lit and differ from each other.
  uint32_t normal = p.at(0, 0), intense = p.at(8, 0);
  EXPECT_NE(normal, kBlack);
  EXPECT_NE(intense, normal);
  EXPECT_EQ(cellColours(p, 0, 2), std::set<uint32_t>{normal});
  EXPECT_EQ(cellColours(p, 0, 3), std::set<uint32_t>{kBlack});
  // A blank has no glyph pixels, so what is lit on row 14 is the underline itself.
  EXPECT_EQ(p.at(4 * 8, 14), normal);
  EXPECT_EQ(p.at(4 * 8, 13), kBlack);
}

TEST(Render, GraphicsModesScaleTheFramebufferWithTheirPalettes) {
  struct Case {
    int mode;
    int x, y;
    uint8_t colour;
    uint32_t rgb;
    int scaleX;
  };
  // Modes 4 and 5 have 320 pixels across, each drawn two wide; mode 6 has 640, drawn one wide. The
  // 200 rows are doubled in all three, so the corner (319, 199) fills x 638 to 639 and y 398 to
  // 399.
  for (const Case& c : {Case{4, 1, 1, 1, 0x55FFFF, 2}, Case{4, 319, 199, 2, 0xFF55FF, 2}, Case{5, 10, 20, 3, kWhite, 2},
                        Case{6, 639, 199, 1, kWhite, 1}, Case{6, 3, 0, 1, kWhite, 1}}) {
    pc::Video v(pc::Adapter::Colour, 3);
    ASSERT_TRUE(v.setMode(c.mode));
    v.setPixel(c.x, c.y, c.colour);
    pc::Picture p = pc::renderScreen(v);
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < c.scaleX; ++dx) EXPECT_EQ(p.at(c.x * c.scaleX + dx, c.y * 2 + dy), c.rgb) << c.mode;
    // Counting the whole picture shows that nothing else was lit: 4 pixels in modes 4 and 5, 2 in
    // mode 6.
    int lit = 0;
    for (uint32_t px : p.pixels) lit += px != kBlack;
    EXPECT_EQ(lit, 2 * c.scaleX) << c.mode;
  }
}

}  // namespace

namespace {

TEST(ScreenRendererTest, RedrawsOnlyWhatChangedAndEndsLikeAFreshPicture) {
  pc::Video v(pc::Adapter::Colour, 3);
  v.writeCell(3, 4, 'A', 0x9E);  // blinking
  v.setCursor(10, 10);
  pc::ScreenRenderer renderer;
  pc::Picture picture;
  const pc::BlinkPhase on{true, true}, off{false, false};
  EXPECT_EQ(renderer.update(v, on, picture).size(), 25u);  // everything, row by row
  EXPECT_TRUE(renderer.update(v, on, picture).empty());

  struct Step {
    const char* what;
    std::function<void()> change;
    pc::BlinkPhase phase;
    std::vector<pc::PictureRect> rects;
  };
  // The steps run in order, each on the screen the one before it left. Rectangles are x, y, width
  // and height in pixels: cell (20, 70) gives 560, 320, 8, 16. In the last step columns 1 and 3
  // share one rectangle of 24 pixels, which takes in the unchanged column 2.
  const Step steps[] = {
      {"one cell", [&] { v.writeCell(20, 70, 'x', 0x1F); }, on, {{560, 320, 8, 16}}},
      {"the blink turns: the blinking cell and the cursor", [] {}, off, {{32, 48, 8, 16}, {80, 160, 8, 16}}},
      {"the cursor moves", [&] { v.setCursor(10, 12); }, off, {}},  // hidden in this phase: nothing to draw
      {"it shows again where it now is", [] {}, on, {{32, 48, 8, 16}, {96, 160, 8, 16}}},
      {"two cells of one row", [&] { v.writeCell(5, 1, 'a', 7), v.writeCell(5, 3, 'b', 7); }, on, {{8, 80, 24, 16}}},
  };
  for (const auto& s : steps) {
    s.change();
    EXPECT_EQ(renderer.update(v, s.phase, picture), s.rects) << s.what;
    EXPECT_TRUE(picture == pc::renderScreen(v, s.phase)) << s.what;
  }
  ASSERT_TRUE(v.setMode(4));
  v.setPixel(5, 5, 2);
  // After a mode change the text picture is of no use, and the whole area comes back as one
  // rectangle instead of one for each row.
  EXPECT_EQ(renderer.update(v, on, picture), (std::vector<pc::PictureRect>{{0, 0, 640, 400}}));
  EXPECT_TRUE(picture == pc::renderScreen(v));
}

}  // namespace

namespace {

TEST(ScreenRendererTest, GraphicsRedrawOnlyTheBandsOfRowsThatChanged) {
  pc::Video v(pc::Adapter::Colour, 3);
  ASSERT_TRUE(v.setMode(4));
  pc::ScreenRenderer renderer;
  pc::Picture picture;
  EXPECT_EQ(renderer.update(v, {}, picture), (std::vector<pc::PictureRect>{{0, 0, 640, 400}})) << "a new mode: all";
  EXPECT_TRUE(renderer.update(v, {}, picture).empty());
  // Two figures far apart and a pixel set to the colour it had: two bands, each as wide as its rows' changes.
  for (int y = 10; y < 13; ++y) v.setPixel(100 + y, y, 3);
  v.setPixel(5, 150, 1);
  v.setPixel(300, 151, 2);
  v.setPixel(0, 0, 0);
  // The first figure covers x 110 to 112 and y 10 to 12, doubled to 220, 20, 6, 6. The second band
  // runs from x 5 to x 300 over two rows: 296 pixels doubled make 592.
  EXPECT_EQ(renderer.update(v, {}, picture), (std::vector<pc::PictureRect>{{220, 20, 6, 6}, {10, 300, 592, 4}}));
  EXPECT_TRUE(picture == pc::renderScreen(v));
  v.setPixel(110, 10, 0);  // back to what the picture showed before
  // Changes are measured against the last update, so clearing one pixel of the first figure
  // redraws just its 2 by 2 block.
  EXPECT_EQ(renderer.update(v, {}, picture), (std::vector<pc::PictureRect>{{220, 20, 2, 2}}));
  EXPECT_TRUE(picture == pc::renderScreen(v));
}

}  // namespace
