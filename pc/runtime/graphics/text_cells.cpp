// Text on the graphics screen. The video draws each character written into a cell as its 8 x 8
// glyph, so this is the text writer with the graphics screen's conventions.
#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/graphics.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/number_mask.hpp"

namespace pc {

void Graphics::locate(int row, int column) { text_.locate(row, column); }
void Graphics::print(std::string_view text) { text_.print(text); }
void Graphics::printLine(std::string_view text) { text_.printLine(text); }
void Graphics::printNumber(double value) { text_.print(printedNumber(value)); }
void Graphics::printMasked(std::string_view mask, double value) { text_.print(formatMask(mask, value)); }

}  // namespace pc
