/*
 * Keeps the text cells, the cursor and, in graphics modes, the pixels behind the BIOS video
 * services. Cells are stored 80 to a row in every mode, while columns() limits what the current
 * mode can write. teletype() builds on writeChar() and scrollUp(), and in graphics modes written
 * characters and scrolls are repeated in the framebuffer. Changes to the screen or cursor made
 * here raise version_, which tells front-ends to redraw.
 */
#include "pc/machine/video.hpp"
#include "pc/machine/grid.hpp"

#include <algorithm>

namespace pc {

Video::Video(Adapter adapter, int initialMode) : adapter_(adapter), mode_(initialMode) {
  if (mode_ == 7) cursorStart_ = 11, cursorEnd_ = 12;
  if (isGraphics()) framebuffer_.assign(gridSize(width(), height()), 0);
}

bool Video::setMode(int mode) {
  bool text = mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 7;
  bool graphics = mode >= 4 && mode <= 6;
  if (!text && !graphics) return false;
  if (graphics && !graphicsAvailable()) return false;
  // A monochrome adapter accepts any text mode number but ends up in mode 7.
  if (adapter_ == Adapter::Mono && text) mode = 7;
  mode_ = mode;
  // mode_ has to be set first, since isGraphics(), width() and height() all read it; a text mode
  // leaves the framebuffer empty.
  framebuffer_.assign(isGraphics() ? gridSize(width(), height()) : 0, 0);
  clearAll(0x07);
  cursorRow_ = cursorCol_ = 0;
  cursorStart_ = mode_ == 7 ? 11 : 6;
  cursorEnd_ = mode_ == 7 ? 12 : 7;
  cursorVisibleFlag_ = !isGraphics();
  ++version_;
  return true;
}

int Video::columns() const { return (mode_ == 0 || mode_ == 1 || mode_ == 4 || mode_ == 5) ? 40 : 80; }
int Video::width() const { return mode_ == 6 ? 640 : (mode_ == 4 || mode_ == 5) ? 320 : 0; }
int Video::height() const { return isGraphics() ? 200 : 0; }

Cell Video::cell(int row, int col) const {
  // Reads are allowed up to column 79 even in 40-column modes, whereas writes stop at columns().
  if (row < 0 || row >= kRows || col < 0 || col >= kMaxColumns) return {};
  return cells_[gridIndex(row, col, kMaxColumns)];
}

void Video::writeCell(int row, int col, uint8_t ch, uint8_t attr) {
  if (row < 0 || row >= kRows || col < 0 || col >= columns()) return;
  cells_[gridIndex(row, col, kMaxColumns)] = {ch, attr};
  if (isGraphics()) drawGlyph(row, col);
  ++version_;
}

void Video::writeChar(int row, int col, uint8_t ch) {
  if (row < 0 || row >= kRows || col < 0 || col >= columns()) return;
  cells_[gridIndex(row, col, kMaxColumns)].ch = ch;
  if (isGraphics()) drawGlyph(row, col);
  ++version_;
}

void Video::setCursor(int row, int col) {
  cursorRow_ = std::clamp(row, 0, kRows - 1);
  cursorCol_ = std::clamp(col, 0, columns() - 1);
  ++version_;
}

void Video::setCursorShape(int start, int end) {
  // The mask keeps bit 5, which cursorVisible() tests, along with the scan line bits.
  cursorStart_ = start & 0x3F;
  cursorEnd_ = end & 0x1F;
  ++version_;
}

void Video::showCursor(bool visible) {
  cursorVisibleFlag_ = visible;
  ++version_;
}

void Video::teletype(uint8_t ch) {
  switch (ch) {
    case '\r': cursorCol_ = 0; break;
    case '\n':
      if (cursorRow_ == kRows - 1) {
        // The new bottom row takes the attribute of the cell under the cursor, so it continues the
        // colour in use there.
        scrollUp(1, 0, 0, kRows - 1, columns() - 1, cell(cursorRow_, cursorCol_).attr);
      } else {
        ++cursorRow_;
      }
      break;
    case '\b':
      if (cursorCol_ > 0) --cursorCol_;
      break;
    case 7: break;  // the bell is the machine's business
    default:
      writeChar(cursorRow_, cursorCol_, ch);
      // The wrap happens as soon as the last column is written: a character at column 79 of row 3
      // leaves the cursor at row 4, column 0.
      if (++cursorCol_ >= columns()) {
        cursorCol_ = 0;
        if (cursorRow_ == kRows - 1) {
          scrollUp(1, 0, 0, kRows - 1, columns() - 1, cell(cursorRow_, 0).attr);
        } else {
          ++cursorRow_;
        }
      }
  }
  ++version_;
}

void Video::scrollUp(int lines, int top, int left, int bottom, int right, uint8_t attr) {
  top = std::max(top, 0), left = std::max(left, 0);
  bottom = std::min(bottom, kRows - 1), right = std::min(right, columns() - 1);
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  // After this, lines lies between 1 and the height, as scrollPixels() requires.
  if (lines <= 0 || lines > height) lines = height;
  // Going from the top down reads each source row before it is overwritten. With rows 0 to 4 and 2
  // lines, rows 0 to 2 take rows 2 to 4, and rows 3 and 4 become blank.
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      auto& dst = cells_[gridIndex(r, c, kMaxColumns)];
      dst = r + lines <= bottom ? cells_[gridIndex(r + lines, c, kMaxColumns)] : Cell{' ', attr};
    }
  if (isGraphics()) scrollPixels(lines, top, left, bottom, right, true);
  ++version_;
}

void Video::scrollDown(int lines, int top, int left, int bottom, int right, uint8_t attr) {
  top = std::max(top, 0), left = std::max(left, 0);
  bottom = std::min(bottom, kRows - 1), right = std::min(right, columns() - 1);
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  // The mirror of scrollUp(): rows move down, so the walk starts at the bottom to keep source rows
  // intact until they are copied.
  for (int r = bottom; r >= top; --r)
    for (int c = left; c <= right; ++c) {
      auto& dst = cells_[gridIndex(r, c, kMaxColumns)];
      dst = r - lines >= top ? cells_[gridIndex(r - lines, c, kMaxColumns)] : Cell{' ', attr};
    }
  if (isGraphics()) scrollPixels(lines, top, left, bottom, right, false);
  ++version_;
}

uint8_t Video::pixel(int x, int y) const {
  if (!isGraphics() || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  return framebuffer_[gridIndex(y, x, width())];
}

void Video::setPixel(int x, int y, uint8_t colour) {
  if (!isGraphics() || x < 0 || y < 0 || x >= width() || y >= height()) return;
  framebuffer_[gridIndex(y, x, width())] = colour;
  ++version_;
}

void Video::clearAll(uint8_t attr) { cells_.fill(Cell{' ', attr}); }

}  // namespace pc
