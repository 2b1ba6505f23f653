/*
 * Builds a word as six strings that grow to the right, one letter at a time. Each letter's pixel
 * rows are looked up in a table and taken in pairs, and each pair of pixels becomes one half-block
 * character.
 */
#include "rastelo/block_letters.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/grid.hpp"

#include <array>

namespace rastelo {
namespace {

// Must stay even: the text rows are half of it, and each takes two pixel rows.
constexpr int kPixelRows = 12;

// The rows of one glyph must be equally long, because the lower row is indexed by the length of
// the upper one. Widths may differ between glyphs: the apostrophe is 3 wide, the letters 7.
struct Glyph {
  char letter;
  std::array<const char*, kPixelRows> pixels;
};

// Our own letters: strokes two pixels wide, twelve pixels high.
constexpr std::array<Glyph, 11> kGlyphs = {{
    {'S',
     {" ##### ", "#######", "##   ##", "##     ", "##     ", "###### ", " ######", "     ##", "     ##", "##   ##", "#######",
      " ##### "}},
    {'O',
     {" ##### ", "#######", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "#######",
      " ##### "}},
    {'C',
     {" ##### ", "#######", "##   ##", "##     ", "##     ", "##     ", "##     ", "##     ", "##     ", "##   ##", "#######",
      " ##### "}},
    {'I',
     {"#######", "#######", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "#######",
      "#######"}},
    {'E',
     {"#######", "#######", "##     ", "##     ", "##     ", "###### ", "###### ", "##     ", "##     ", "##     ", "#######",
      "#######"}},
    {'T',
     {"#######", "#######", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ", "  ###  ",
      "  ###  "}},
    {'A',
     {" ##### ", "#######", "##   ##", "##   ##", "##   ##", "#######", "#######", "##   ##", "##   ##", "##   ##", "##   ##",
      "##   ##"}},
    {'\'', {"   ", " ##", " ##", " ##", "## ", "   ", "   ", "   ", "   ", "   ", "   ", "   "}},
    {'P',
     {"###### ", "#######", "##   ##", "##   ##", "##   ##", "#######", "###### ", "##     ", "##     ", "##     ", "##     ",
      "##     "}},
    {'R',
     {"###### ", "#######", "##   ##", "##   ##", "##   ##", "#######", "###### ", "## ##  ", "##  ## ", "##  ## ", "##   ##",
      "##   ##"}},
    {'V',
     {"##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", " ## ## ", " ## ## ", "  ###  ",
      "   #   "}},
}};

// Upper case only, as the table is; a null result makes the caller skip the character.
const Glyph* glyphFor(char c) {
  for (const auto& g : kGlyphs)
    if (g.letter == c) return &g;
  return nullptr;
}

char halfBlock(bool top, bool bottom) {
  if (top && bottom) return pc::cp437(U'█');
  if (top) return pc::cp437(U'▀');
  if (bottom) return pc::cp437(U'▄');
  return ' ';
}

}  // namespace

std::vector<std::string> blockLetters(std::string_view word) {
  std::vector<std::string> rows(kPixelRows / 2);
  bool firstLetter = true;
  for (char c : word) {
    const Glyph* g = glyphFor(c);
    if (!g) continue;
    for (int r = 0; r < kPixelRows / 2; ++r) {
      // For 'S', text row 0 joins " ##### " above and "#######" below: lower half, five full
      // blocks, lower half.
      std::string_view top = g->pixels[pc::gridIndex(r, 0, 2)];
      std::string_view bottom = g->pixels[pc::gridIndex(r, 1, 2)];
      std::string& row = rows[static_cast<size_t>(r)];
      // The gap goes before each letter but the first drawn, so a skipped character adds no blank
      // and the rows end without one.
      if (!firstLetter) row += ' ';
      for (size_t x = 0; x < top.size(); ++x) row += halfBlock(top[x] == '#', bottom[x] == '#');
    }
    firstLetter = false;
  }
  return rows;
}

}  // namespace rastelo
