#include "pastuga/banner.hpp"

#include <array>
#include <string_view>

#include "pc/machine/cp437.hpp"

namespace pastuga {

namespace {

// Five rows of each letter, '#' a block; six columns wide with two-column strokes.
constexpr std::array<std::array<std::string_view, 5>, 7> kLetters = {{
    {"##### ", "##  ##", "##### ", "##    ", "##    "},  // P
    {" #### ", "##  ##", "######", "##  ##", "##  ##"},  // A
    {" #####", "##    ", " #### ", "    ##", "##### "},  // S
    {"######", "  ##  ", "  ##  ", "  ##  ", "  ##  "},  // T
    {"##  ##", "##  ##", "##  ##", "##  ##", " #### "},  // U
    {" #####", "##    ", "## ###", "##  ##", " #####"},  // G
    {" #### ", "##  ##", "######", "##  ##", "##  ##"},  // A
}};
constexpr int kLeft = 2;  // blank columns before the first letter
constexpr int kWidth = 53;

bool stroke(int row, int column) {
  if (row < 0 || row > 4) return false;
  int x = column - kLeft;
  if (x < 0) return false;
  int letter = x / 7, at = x % 7;  // six columns and one between letters
  if (letter > 6 || at == 6) return false;
  return kLetters[static_cast<size_t>(letter)][static_cast<size_t>(row)][static_cast<size_t>(at)] == '#';
}

}  // namespace

// Full blocks for the strokes; the shadow one cell to the right and one under, where no stroke is.
std::string bannerLine(int line) {
  std::string out;
  for (int c = 0; c < kWidth; ++c) {
    if (stroke(line, c)) {
      out += pc::cp437(U'█');
    } else if (stroke(line, c - 1) || stroke(line - 1, c) || stroke(line - 1, c - 1)) {
      out += pc::cp437(U'▒');
    } else {
      out += ' ';
    }
  }
  return out;
}

}  // namespace pastuga
