/*
 * Reserves window slots against a fixed byte budget, then opens and closes them as a linked stack:
 * each open window remembers the one below, and closing restores the cells and cursor it saved.
 */
#include "torvino/ui/window_pool.hpp"

namespace torvino::ui {

int WindowPool::make(int width, int height, bool framed) {
  if (made_ >= kSlots) return 0;
  int least = framed ? 3 : 1;
  if (width < least || height < least || width > 80 || height > 25) return 0;
  int bytes = bytesFor(width, height);
  // A 20 x 10 window takes 814 bytes, so three fit (2442) and a fourth is refused.
  if (used_ + bytes > kPoolBytes) {
    report_("Fdef - Buffer esaurito");
    return 0;
  }
  used_ += bytes;
  int slot = ++made_;
  windows_[static_cast<size_t>(slot)] = Window{width, height, framed};
  return slot;
}

void WindowPool::open(int slot, int left, int top) {
  if (slot < 1 || slot > made_) return;
  auto& w = windows_[static_cast<size_t>(slot)];
  // Opening it again would overwrite the saved cells and make the previous chain loop.
  if (w.open) return;
  auto& v = screen_.video();
  w.at = {left, top, w.width, w.height};
  w.saved.clear();
  for (int y = top; y < top + w.height; ++y)
    for (int x = left; x < left + w.width; ++x) w.saved.push_back(v.cell(y, x));
  w.cursorRow = v.cursorRow(), w.cursorCol = v.cursorCol();
  w.cursorStart = v.cursorStart(), w.cursorEnd = v.cursorEnd();
  w.previous = current_;
  w.open = true;
  current_ = slot;
}

void WindowPool::close() {
  if (current_ == 0) return;
  auto& w = windows_[static_cast<size_t>(current_)];
  auto& v = screen_.video();
  size_t i = 0;
  // Same row-by-row order as in open, so i matches each saved cell.
  for (int y = w.at.top; y <= w.at.bottom(); ++y)
    for (int x = w.at.left; x <= w.at.right(); ++x, ++i) v.writeCell(y, x, w.saved[i].ch, w.saved[i].attr);
  v.setCursor(w.cursorRow, w.cursorCol);
  v.setCursorShape(w.cursorStart, w.cursorEnd);
  w.open = false;
  w.saved.clear();
  current_ = w.previous;
}

}  // namespace torvino::ui
