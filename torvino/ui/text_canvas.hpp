#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/machine.hpp"
#include "pc/runtime/text_cells.hpp"

namespace torvino::ui {

// A rectangle by left column, top row, width and height (0-based, as everywhere in torvino).
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width - 1; }
  int bottom() const { return top + height - 1; }
};

// The BIOS text services the program draws with. Texts are code page 437 bytes.
class TextCanvas {
 public:
  explicit TextCanvas(pc::Machine& machine) : machine_(machine), cells_(machine.video(), pc::TextCells::Origin::Zero) {}

  pc::Machine& machine() { return machine_; }
  pc::Video& video() { return machine_.video(); }

  // One cell at a time with the attribute given.
  void put(int row, int col, std::string_view text, uint8_t attr);
  void putChar(int row, int col, uint8_t ch, uint8_t attr);
  // Through the standard output at (row, col): the text takes the colours already there.
  void print(int row, int col, std::string_view text);
  void clear(const Rect& r, uint8_t attr);
  void clearRows(int top, int bottom, uint8_t attr) { clear({0, top, 80, bottom - top + 1}, attr); }
  void frame(const Rect& r, pc::FrameLine line, uint8_t attr);

  void hideCursor();
  void underlineCursor();
  void halfBlockCursor();

 private:
  pc::Machine& machine_;
  pc::TextCells cells_;
};

// The cells under a rectangle and the cursor, written back by restore() (or on destruction).
class SavedArea {
 public:
  SavedArea(TextCanvas& screen, const Rect& r);
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;
  // Left alone while an exception ends the run, so the last screen stays as it was.
  ~SavedArea() {
    if (std::uncaught_exceptions() == exceptions_) restore();
  }
  void restore();
  const Rect& rect() const { return rect_; }

 private:
  TextCanvas& screen_;
  Rect rect_;
  std::vector<pc::Cell> cells_;
  int cursorRow_, cursorCol_, cursorStart_, cursorEnd_;
  bool restored_ = false;
  int exceptions_ = std::uncaught_exceptions();
};

// "%2d"-style formats of the C library, which torvino prints its numbers with.
std::string formatInt(int value, int width);

}  // namespace torvino::ui
