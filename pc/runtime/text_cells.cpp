/*
 * Puts strings, scrolls and frames on the text screen in the caller's own count of rows and
 * columns. Single cells go through writeCell, which takes origin_ off, while the scrolls take it
 * off the four edges themselves, so nothing here may be shifted twice.
 */
#include "pc/runtime/text_cells.hpp"

namespace pc {

void TextCells::write(int row, int column, std::string_view cp437, uint8_t attr) {
  for (char c : cp437) writeCell(row, column++, static_cast<uint8_t>(c), attr);
}

void TextCells::scrollUp(const TextArea& a, int lines, uint8_t attr) {
  video_.scrollUp(lines, a.top - origin_, a.left - origin_, a.bottom - origin_, a.right - origin_, attr);
}

void TextCells::scrollDown(const TextArea& a, int lines, uint8_t attr) {
  video_.scrollDown(lines, a.top - origin_, a.left - origin_, a.bottom - origin_, a.right - origin_, attr);
}

void TextCells::frame(const TextArea& a, FrameLine line, uint8_t attr) {
  const FrameGlyphs g = frameGlyphs(line);
  auto put = [&](int row, int column, char ch) { writeCell(row, column, static_cast<uint8_t>(ch), attr); };
  // The runs leave out the corners, which are put last: an area 2 wide gets no horizontal cells.
  for (int x = a.left + 1; x < a.right; ++x) {
    put(a.top, x, g.horizontal);
    put(a.bottom, x, g.horizontal);
  }
  for (int y = a.top + 1; y < a.bottom; ++y) {
    put(y, a.left, g.vertical);
    put(y, a.right, g.vertical);
  }
  put(a.top, a.left, g.topLeft);
  put(a.top, a.right, g.topRight);
  put(a.bottom, a.left, g.bottomLeft);
  put(a.bottom, a.right, g.bottomRight);
}

}  // namespace pc
