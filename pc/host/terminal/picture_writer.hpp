#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc/host/render.hpp"
#include "pc/host/terminal/band_encoder.hpp"
#include "pc/host/terminal/terminal_probe.hpp"
#include "pc/machine/video.hpp"

namespace pc::terminal {

// The terminal's size in cells and the size of a cell in pixels.
struct PixelArea {
  int cols = 0, rows = 0;
  int cellWidth = 0, cellHeight = 0;
};

// The largest 4:3 picture in the area, centred on cells; `spareRows` at the bottom stay free.
PictureLayout layoutPicture(const PixelArea& area, int spareRows);

// Rows `first`..`last`-1 of the picture scaled to `layout` (nearest pixel), each pixel the index of
// its colour among the 16 text colours, which hold every graphics colour.
std::vector<uint8_t> scaledRows(const Picture& picture, const PictureLayout& layout, int first, int last);

// Shows the graphics screen in a terminal that takes pictures: the 640x400 picture of the shared
// renderer, scaled to the terminal at 4:3; after the first, each update sends only the bands of
// cell rows the changes touch.
class PictureWriter {
 public:
  explicit PictureWriter(std::unique_ptr<BandEncoder> encoder) : encoder_(std::move(encoder)) {}
  // The bytes that bring the terminal to the graphics screen of `video`.
  std::string update(const Video& video, const PixelArea& area);
  // The bytes that take the picture off (the screen goes back to text); the next update sends all.
  std::string leave();
  bool shown() const { return shown_; }

 private:
  std::unique_ptr<BandEncoder> encoder_;
  ScreenRenderer renderer_;
  Picture picture_;
  PictureLayout layout_;
  bool shown_ = false;
};

}  // namespace pc::terminal
