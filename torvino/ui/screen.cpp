/*
 * Draws text, frames and blank areas through the machine's video, cell by cell with an explicit
 * attribute, and sets the cursor's shape. print differs: it sends the text through DOS output from
 * the cursor position and passes no attribute. SavedArea copies the cells under a rectangle with
 * the cursor's place and shape, and restore writes them back once.
 */
#include "torvino/ui/screen.hpp"

#include <cstdio>
#include <string>

namespace torvino::ui {

void Screen::put(int row, int col, std::string_view text, uint8_t attr) {
  for (char c : text) video().writeCell(row, col++, static_cast<uint8_t>(c), attr);
}

void Screen::putChar(int row, int col, uint8_t ch, uint8_t attr) { video().writeCell(row, col, ch, attr); }

void Screen::print(int row, int col, std::string_view text) {
  video().setCursor(row, col);
  machine_.dosWrite(text);
}

// Scrolling by 0 lines is the BIOS way to blank the whole window with the given attribute.
void Screen::clear(const Rect& r, uint8_t attr) { video().scrollUp(0, r.top, r.left, r.bottom(), r.right(), attr); }

void Screen::frame(const Rect& r, FrameStyle style, uint8_t attr) {
  // corners top-left, top-right, bottom-left, bottom-right, vertical, horizontal
  static constexpr uint8_t kSingle[] = {0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4};
  static constexpr uint8_t kDouble[] = {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD};
  const uint8_t* c = style == FrameStyle::Single ? kSingle : kDouble;
  // Both loops stop one cell short of each end, leaving the corners to be drawn last with their
  // own codes.
  for (int x = r.left + 1; x < r.right(); ++x) {
    putChar(r.top, x, c[5], attr);
    putChar(r.bottom(), x, c[5], attr);
  }
  for (int y = r.top + 1; y < r.bottom(); ++y) {
    putChar(y, r.left, c[4], attr);
    putChar(y, r.right(), c[4], attr);
  }
  putChar(r.top, r.left, c[0], attr);
  putChar(r.top, r.right(), c[1], attr);
  putChar(r.bottom(), r.left, c[2], attr);
  putChar(r.bottom(), r.right(), c[3], attr);
}

// Bit 5 of the start line switches the cursor off on text-mode hardware.
void Screen::hideCursor() { video().setCursorShape(0x20 | 6, 7); }
void Screen::underlineCursor() { video().setCursorShape(6, 7); }
void Screen::halfBlockCursor() { video().setCursorShape(4, 7); }

SavedArea::SavedArea(Screen& screen, const Rect& r) : screen_(screen), rect_(r) {
  auto& v = screen.video();
  cells_.reserve(static_cast<size_t>(r.width * r.height));
  // Cells are stored row by row, left to right; restore() must walk them in the same order, as it
  // keeps a single index.
  for (int y = r.top; y <= r.bottom(); ++y)
    for (int x = r.left; x <= r.right(); ++x) cells_.push_back(v.cell(y, x));
  cursorRow_ = v.cursorRow(), cursorCol_ = v.cursorCol();
  cursorStart_ = v.cursorStart(), cursorEnd_ = v.cursorEnd();
}

void SavedArea::restore() {
  // A second call must not paint the old cells over what has been drawn since.
  if (restored_) return;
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
  // The width is a minimum: in width 2, 7 gives " 7" and 123 gives "123". The buffer holds 15
  // characters, and snprintf cuts off the rest.
  std::snprintf(buf, sizeof buf, "%*d", width, value);
  return buf;
}

}  // namespace torvino::ui
