// Text in the graphics modes: the video draws each character written as its 8 x 8 glyph into the
// framebuffer and scrolls those pixels with the cells.
#include <algorithm>

#include "pc/machine/font.hpp"
#include "pc/machine/video.hpp"

namespace pc {

namespace {
constexpr int kCell = 8;
}

// The whole 8 x 8 cell is replaced: the glyph's pixels in the brightest colour of the mode, the
// rest 0, so text is white on black whatever lay there before.
void Video::drawGlyph(int row, int col) {
  const uint8_t ink = mode_ == 6 ? 1 : 3;
  const auto& glyph = glyph8x8(cells_[static_cast<size_t>(row * kMaxColumns + col)].ch);
  const int w = width();
  for (int y = 0; y < kCell; ++y) {
    uint8_t bits = glyph[static_cast<size_t>(y)];
    uint8_t* line = &framebuffer_[static_cast<size_t>((row * kCell + y) * w + col * kCell)];
    for (int x = 0; x < kCell; ++x) line[x] = (bits & (0x80 >> x)) ? ink : 0;
  }
}

// Called with the rectangle already clipped and `lines` already between 1 and its height.
void Video::scrollPixels(int lines, int top, int left, int bottom, int right, bool up) {
  const auto w = static_cast<size_t>(width());
  const auto x0 = static_cast<size_t>(left * kCell), span = static_cast<size_t>((right - left + 1) * kCell);
  uint8_t* pixels = framebuffer_.data();
  for (int i = 0; i <= bottom - top; ++i) {
    int r = up ? top + i : bottom - i;
    int from = up ? r + lines : r - lines;
    bool keep = up ? from <= bottom : from >= top;
    for (int y = 0; y < kCell; ++y) {
      uint8_t* dst = pixels + static_cast<size_t>(r * kCell + y) * w + x0;
      if (keep) {
        std::copy_n(pixels + static_cast<size_t>(from * kCell + y) * w + x0, span, dst);
      } else {
        std::fill_n(dst, span, uint8_t{0});
      }
    }
  }
}

}  // namespace pc
