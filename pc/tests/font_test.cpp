#include <gtest/gtest.h>

#include <map>
#include <set>

#include "pc/machine/font.hpp"

namespace {

bool blank(const auto& glyph) {
  for (uint8_t row : glyph)
    if (row) return false;
  return true;
}

// Only the three blanks of code page 437 may be empty or share a glyph: a font that stood in one
// character for another (double box lines drawn as single ones) fails here.
template <typename Glyph>
void expectEveryCodeHasItsOwnGlyph(const Glyph& (*glyph)(uint8_t)) {
  const std::set<int> blanks = {0, 32, 255};
  std::map<Glyph, int> seen;
  for (int code = 0; code < 256; ++code) {
    const Glyph& g = glyph(static_cast<uint8_t>(code));
    if (blanks.count(code)) {
      EXPECT_TRUE(blank(g)) << code;
      continue;
    }
    EXPECT_FALSE(blank(g)) << code;
    auto [it, fresh] = seen.emplace(g, code);
    EXPECT_TRUE(fresh) << code << " looks like " << it->second;
  }
}

TEST(Font, EveryCodeHasItsOwnGlyphInBothSizes) {
  expectEveryCodeHasItsOwnGlyph(pc::glyph8x16);
  expectEveryCodeHasItsOwnGlyph(pc::glyph8x8);
}

TEST(Font, BlocksAndLinesReachTheCellEdgesSoBoxesJoin) {
  for (uint8_t row : pc::glyph8x16(0xDB)) EXPECT_EQ(row, 0xFF);  // full block
  for (uint8_t row : pc::glyph8x8(0xDB)) EXPECT_EQ(row, 0xFF);
  // A vertical double line runs through every row; a horizontal one fills whole rows.
  for (uint8_t row : pc::glyph8x16(0xBA)) EXPECT_NE(row, 0);
  for (uint8_t row : pc::glyph8x8(0xBA)) EXPECT_NE(row, 0);
  int full = 0;
  for (uint8_t row : pc::glyph8x8(0xCD)) full += row == 0xFF;
  EXPECT_EQ(full, 2);
  // The upper and lower half blocks fill the cell between them, each row exactly once.
  for (size_t r = 0; r < 16; ++r) EXPECT_EQ(pc::glyph8x16(0xDC)[r] ^ pc::glyph8x16(0xDF)[r], 0xFF) << r;
  for (size_t r = 0; r < 8; ++r) EXPECT_EQ(pc::glyph8x8(0xDC)[r] ^ pc::glyph8x8(0xDF)[r], 0xFF) << r;
  EXPECT_EQ(pc::glyph8x16(0xDC)[0], 0);
  EXPECT_EQ(pc::glyph8x16(0xDC)[15], 0xFF);
}

}  // namespace
