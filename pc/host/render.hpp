#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pc/machine/grid.hpp"
#include "pc/machine/video.hpp"

namespace pc {

// What the screen looks like, as pixels. Every mode gives the same 640x400 picture: text in 8x16
// cells (a 40-column cell is 16 pixels wide), 320x200 graphics doubled both ways, 640x200 graphics
// with each line doubled. The monitor showed it as 4:3, so a pixel is 1.2 times as tall as it is
// wide: shown 640x480 (the window scales it so; the PNG states the pixel aspect).
struct Picture {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;
  static constexpr int kDisplayHeight = 480;  // kHeight with the 4:3 pixel aspect applied

  std::vector<uint32_t> pixels = std::vector<uint32_t>(gridSize(kWidth, kHeight));  // 0x00RRGGBB, row-major
  uint32_t at(int x, int y) const { return pixels[gridIndex(y, x, kWidth)]; }
  bool operator==(const Picture&) const = default;
};

// The moment of the blinking: blinking characters and the cursor are shown or not. Pictures saved
// to files use the default, both shown.
struct BlinkPhase {
  bool characters = true;
  bool cursor = true;
};
// Blinking characters and the cursor change about twice a second.
inline constexpr double kBlinkHalfPeriod = 0.267;

// The 16 text colours, 0x00RRGGBB.
const std::array<uint32_t, 16>& textPalette();
// The colour of a graphics colour index in the current graphics mode.
uint32_t graphicsColour(int mode, uint8_t index);

// A part of the picture, in its pixels.
struct PictureRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PictureRect&) const = default;
};

// Where a renderer's pixels go, a run of them on one line of the picture at a time: a picture, or
// straight into a window's own pixels, which then need no picture beside them.
class PictureSink {
 public:
  virtual void put(int x, int y, const uint32_t* pixels, int count) = 0;

 protected:
  ~PictureSink() = default;
};

// Keeps a picture up to date with the screen, drawing again only the cells that changed (and
// those the blink or the cursor touched), or in graphics modes the bands of rows whose pixels
// changed, so a window redraws little while a program waits or a figure moves.
class ScreenRenderer {
 public:
  // Brings `picture` (the one given every time) to the screen; returns the parts that changed.
  std::vector<PictureRect> update(const Video& video, BlinkPhase phase, Picture& picture);
  // The same, the pixels drawn into `sink` (the same one every time).
  std::vector<PictureRect> update(const Video& video, BlinkPhase phase, PictureSink& sink);
  // Draw everything next time.
  void invalidate() { valid_ = false; }

 private:
  bool valid_ = false;
  int mode_ = -1;
  uint64_t version_ = 0;
  std::array<Cell, Video::kCells> cells_{};
  std::vector<uint8_t> framebuffer_;  // graphics modes: the pixels the picture shows
  bool blinkShown_ = true;
  bool cursorShown_ = false;
  int cursorRow_ = -1, cursorCol_ = -1, cursorFirst_ = 0, cursorLast_ = -1;
};

void renderScreen(const Video& video, BlinkPhase phase, Picture& out);
Picture renderScreen(const Video& video, BlinkPhase phase = {});

}  // namespace pc
