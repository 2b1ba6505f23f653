#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc::terminal {

// Where the picture goes: its top-left cell (0-based) and its size in the terminal's pixels, 4:3.
struct PictureLayout {
  int col = 0, row = 0;
  int width = 0, height = 0;
  int cellHeight = 0;
  bool operator==(const PictureLayout&) const = default;
};

// Turns a band of scaled rows, which starts on a cell row of the picture, into a protocol's bytes.
class BandEncoder {
 public:
  virtual ~BandEncoder() = default;
  // `indices` holds layout.width x `height` pixels, starting at picture cell row `cellRow`.
  virtual std::string band(const std::vector<uint8_t>& indices, int height, int cellRow, const PictureLayout& layout) = 0;
  // Takes every picture off the terminal.
  virtual std::string clear() = 0;
  // Rows of cells to leave free below the picture.
  virtual int spareRows() const { return 0; }
};

}  // namespace pc::terminal
