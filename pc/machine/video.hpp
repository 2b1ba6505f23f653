#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/machine/profile.hpp"

namespace pc {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// The BIOS video services over the cells of page 0 and, in graphics modes, a framebuffer of colour
// indices. Rows and columns here count from 0; the text writer converts for the 1-based programs.
class Video {
 public:
  static constexpr int kRows = 25;
  static constexpr int kMaxColumns = 80;

  explicit Video(Adapter adapter, int initialMode);

  // Sets a BIOS mode and clears the screen; false (and nothing changes) when the adapter lacks it.
  bool setMode(int mode);
  int mode() const { return mode_; }
  Adapter adapter() const { return adapter_; }
  // False when the front-end cannot show the graphics modes (a terminal without pictures).
  bool graphicsAvailable() const { return graphicsAvailable_ && adapter_ == Adapter::Colour; }

  bool isGraphics() const { return mode_ >= 4 && mode_ <= 6; }
  bool isMonochrome() const { return mode_ == 7; }
  int columns() const;  // text columns: 40 in modes 0, 1, 4, 5; 80 otherwise
  int width() const;    // graphics pixels; 0 in text modes
  int height() const;

  Cell cell(int row, int col) const;
  void writeCell(int row, int col, uint8_t ch, uint8_t attr);
  // Writes only the character, keeping the attribute already in the cell.
  void writeChar(int row, int col, uint8_t ch);

  void setCursor(int row, int col);
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  // Cursor scan lines as the BIOS takes them (start, end); start bit 5 hides it.
  void setCursorShape(int start, int end);
  int cursorStart() const { return cursorStart_; }
  int cursorEnd() const { return cursorEnd_; }
  bool cursorVisible() const { return (cursorStart_ & 0x20) == 0 && cursorVisibleFlag_; }
  void showCursor(bool visible);

  // Teletype output: the character at the cursor keeping the cell's attribute; CR, LF and BS move
  // the cursor; past the last column it wraps and past the last row the screen scrolls.
  void teletype(uint8_t ch);
  // BIOS scroll of a rectangle (inclusive corners); 0 lines (or more than its height) clears it.
  void scrollUp(int lines, int top, int left, int bottom, int right, uint8_t attr);
  void scrollDown(int lines, int top, int left, int bottom, int right, uint8_t attr);

  // Graphics framebuffer (colour indices), row-major, width() x height(). In graphics modes the
  // cells still hold the text written, and each character written is also drawn into the
  // framebuffer as its 8 x 8 glyph in the brightest colour on 0; scrolling moves those pixels.
  uint8_t pixel(int x, int y) const;  // 0 outside the screen
  void setPixel(int x, int y, uint8_t colour);
  std::vector<uint8_t>& framebuffer() { return framebuffer_; }
  const std::vector<uint8_t>& framebuffer() const { return framebuffer_; }
  // Call after writing the framebuffer directly.
  void touch() { ++version_; }

  // Grows on every change, so front-ends redraw only when something changed.
  uint64_t version() const { return version_; }

 private:
  friend class FrontendPort;
  void setGraphicsAvailable(bool available) { graphicsAvailable_ = available; }
  void clearAll(uint8_t attr);
  // In video_pixels.cpp.
  void drawGlyph(int row, int col);
  void scrollPixels(int lines, int top, int left, int bottom, int right, bool up);

  Adapter adapter_;
  bool graphicsAvailable_ = true;
  int mode_;
  std::array<Cell, kRows * kMaxColumns> cells_{};
  std::vector<uint8_t> framebuffer_;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  int cursorStart_ = 6;
  int cursorEnd_ = 7;
  bool cursorVisibleFlag_ = true;
  uint64_t version_ = 1;
};

}  // namespace pc
