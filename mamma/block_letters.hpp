#pragma once
#include <string>
#include <vector>

namespace mamma {

// One line of the title drawn in block letters: its screen row and column and its code page 437 text.
struct BlockLine {
  int row;
  int column;
  std::string text;
};

// "MAMMA" in tall letters over "1989" in shorter ones, within rows 3-14 and columns 27-75.
std::vector<BlockLine> titleInBlockLetters();

}  // namespace mamma
