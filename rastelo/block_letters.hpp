#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rastelo {

// A word in the title's block letters: six text rows of code page 437 full and half blocks
// (219, 220, 223), each text row showing two rows of the letters' pixels. Letters are 7 wide
// with a blank column between them; characters without a glyph are left out.
std::vector<std::string> blockLetters(std::string_view word);

}  // namespace rastelo
