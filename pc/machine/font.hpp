#pragma once
#include <array>
#include <cstdint>

namespace pc {

// Rows of a glyph from top to bottom; bit 7 of a row is its leftmost pixel.
using Glyph8x16 = std::array<uint8_t, 16>;
using Glyph8x8 = std::array<uint8_t, 8>;

// The code page 437 glyphs: 8x16 for the text modes, 8x8 for text in the graphics modes. The
// tables are generated at build time from a console font package of the system.
const Glyph8x16& glyph8x16(uint8_t code);
const Glyph8x8& glyph8x8(uint8_t code);

}  // namespace pc
