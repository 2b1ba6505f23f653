/*
 * Turns patterns of '#' into positioned lines of code page 437 text. For each of the two words,
 * word() walks the pattern rows on the outside and the glyphs on the inside, so one BlockLine
 * carries a whole screen row across its letters. titleInBlockLetters joins both results, upper
 * word first.
 */
#include "mamma/block_letters.hpp"

#include <array>
#include <string_view>

#include "pc/machine/cp437.hpp"

namespace mamma {

namespace {

// '#' is a full block.
using TallGlyph = std::array<std::string_view, 6>;
using ShortGlyph = std::array<std::string_view, 5>;

constexpr TallGlyph kM = {
    "##     ##", "###   ###", "#### ####", "## ### ##", "##  #  ##", "##     ##",
};
constexpr TallGlyph kA = {
    "  #####  ", " ##   ## ", "##     ##", "#########", "##     ##", "##     ##",
};
constexpr ShortGlyph kOne = {
    "  ##   ", "####   ", "  ##   ", "  ##   ", "###### ",
};
constexpr ShortGlyph kNine = {
    " ##### ", "##   ##", " ######", "     ##", " ##### ",
};
constexpr ShortGlyph kEight = {
    " ##### ", "##   ##", " ##### ", "##   ##", " ##### ",
};

// The array has five slots whatever the word; only the first count are read, which lets a shorter
// word fill the rest with nullptr.
template <size_t Rows>
std::vector<BlockLine> word(const std::array<const std::array<std::string_view, Rows>*, 5>& glyphs, size_t count, int firstRow,
                            int column, size_t gap) {
  std::vector<BlockLine> lines;
  for (size_t r = 0; r < Rows; ++r) {
    std::string text;
    for (size_t g = 0; g < count; ++g) {
      if (g > 0) text.append(gap, ' ');
      for (char c : (*glyphs[g])[r]) text += c == '#' ? pc::cp437(U'█') : ' ';
    }
    lines.push_back({firstRow + static_cast<int>(r), column, text});
  }
  return lines;
}

}  // namespace

std::vector<BlockLine> titleInBlockLetters() {
  // Five glyphs of 9 cells and four gaps of 1 take 49 columns, 27 to 75, on rows 3 to 8.
  auto lines = word<6>({&kM, &kA, &kM, &kM, &kA}, 5, 3, 27, 1);
  auto year = word<5>({&kOne, &kNine, &kEight, &kNine, nullptr}, 4, 10, 34, 2);
  lines.insert(lines.end(), year.begin(), year.end());
  return lines;
}

}  // namespace mamma
