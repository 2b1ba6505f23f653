#pragma once
#include <cstdint>
#include <string_view>

#include "pc/machine/video.hpp"
#include "pc/runtime/frame.hpp"

namespace pc {

// The text screen cell by cell, in rows and columns counted from 1 (the programs of the disk) or
// from 0 (torvino). This is the one place where either count becomes the BIOS's.
class TextCells {
 public:
  enum class Origin { Zero = 0, One = 1 };

  TextCells(Video& video, Origin origin) : video_(video), origin_(static_cast<int>(origin)) {}

  Video& video() { return video_; }
  Cell cell(int row, int column) const { return video_.cell(row - origin_, column - origin_); }
  void writeCell(int row, int column, uint8_t ch, uint8_t attr) { video_.writeCell(row - origin_, column - origin_, ch, attr); }
  // One cell per byte, controls shown as their glyphs; the cursor does not move.
  void write(int row, int column, std::string_view cp437, uint8_t attr);

  void setCursor(int row, int column) { video_.setCursor(row - origin_, column - origin_); }
  int cursorRow() const { return video_.cursorRow() + origin_; }
  int cursorColumn() const { return video_.cursorCol() + origin_; }

  // BIOS scrolls of the area; what comes in (or all of it, for a clear) takes `attr`.
  void clear(const TextArea& area, uint8_t attr) { scrollUp(area, 0, attr); }
  void scrollUp(const TextArea& area, int lines, uint8_t attr);
  void scrollDown(const TextArea& area, int lines, uint8_t attr);

  // The edges of a frame round the area, what is inside left as it is; the cursor does not move.
  void frame(const TextArea& area, FrameLine line, uint8_t attr);

 private:
  Video& video_;
  int origin_;
};

}  // namespace pc
