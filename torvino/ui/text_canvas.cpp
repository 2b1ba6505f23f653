/*
 * Draws text, frames and blanks by 0-based cells, handing each Rect on as inclusive corners, and
 * keeps a copy of a rectangle for putting back later. SavedArea takes its copy when constructed,
 * so it must be made before anything is drawn over those cells.
 */
#include "torvino/ui/text_canvas.hpp"

#include "pc/machine/grid.hpp"

#include <cstdio>
#include <string>

namespace torvino::ui {

void TextCanvas::put(int row, int col, std::string_view text, uint8_t attr) { cells_.write(row, col, text, attr); }

void TextCanvas::putChar(int row, int col, uint8_t ch, uint8_t attr) { cells_.writeCell(row, col, ch, attr); }

void TextCanvas::print(int row, int col, std::string_view text) {
  cells_.setCursor(row, col);
  machine_.dosWrite(text);
}

void TextCanvas::clear(const Rect& r, uint8_t attr) { cells_.clear({r.top, r.left, r.bottom(), r.right()}, attr); }

void TextCanvas::frame(const Rect& r, pc::FrameLine line, uint8_t attr) {
  cells_.frame({r.top, r.left, r.bottom(), r.right()}, line, attr);
}

// Bit 5 of the start line (0x20) switches the cursor off.
void TextCanvas::hideCursor() { video().setCursorShape(0x20 | 6, 7); }
void TextCanvas::underlineCursor() { video().setCursorShape(6, 7); }
void TextCanvas::halfBlockCursor() { video().setCursorShape(4, 7); }

SavedArea::SavedArea(TextCanvas& screen, const Rect& r) : screen_(screen), rect_(r) {
  auto& v = screen.video();
  cells_.reserve(pc::gridSize(r.width, r.height));
  // Row by row, the order in which restore() counts through them.
  for (int y = r.top; y <= r.bottom(); ++y)
    for (int x = r.left; x <= r.right(); ++x) cells_.push_back(v.cell(y, x));
  cursorRow_ = v.cursorRow(), cursorCol_ = v.cursorCol();
  cursorStart_ = v.cursorStart(), cursorEnd_ = v.cursorEnd();
}

void SavedArea::restore() {
  if (restored_) return;
  // Makes a second call, such as the destructor's, write nothing over later drawing.
  restored_ = true;
  auto& v = screen_.video();
  size_t i = 0;
  for (int y = rect_.top; y <= rect_.bottom(); ++y)
    for (int x = rect_.left; x <= rect_.right(); ++x, ++i) v.writeCell(y, x, cells_[i].ch, cells_[i].attr);
  v.setCursor(cursorRow_, cursorCol_);
  v.setCursorShape(cursorStart_, cursorEnd_);
}

std::string formatInt(int value, int width) {
  char buf[16];
  // The width is a minimum: in width 2, 7 gives " 7" and 123 stays whole; the buffer holds 15
  // characters.
  std::snprintf(buf, sizeof buf, "%*d", width, value);
  return buf;
}

}  // namespace torvino::ui
