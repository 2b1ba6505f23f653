// Image capture and exclusive-or put.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "pc/machine/grid.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/coordinates.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace pc {

using graphics_detail::toPoint;

namespace {
constexpr int64_t kMaxImagePixels = 1 << 20;
}

// Leaves the pen where it is; the corners are put in order here, so callers may give them either
// way round.
Image Graphics::capture(double x1, double y1, double x2, double y2) const {
  Point a = toPoint(x1, y1), b = toPoint(x2, y2);
  int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  Image image;
  // Up to 65536, since toPixel pins coordinates to -32768..32767; the product of two such sides
  // needs 64 bits.
  image.width = std::abs(a.x - b.x) + 1;
  image.height = std::abs(a.y - b.y) + 1;
  // Larger than any screen of ours many times over: a caller's mistake, not a picture.
  if (int64_t{image.width} * image.height > kMaxImagePixels) throw std::length_error("image too large to capture");
  image.pixels.reserve(gridSize(image.width, image.height));
  // Row by row, the order Image::at relies on.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(video_.pixel(left + x, top + y));
  return image;
}

void Graphics::put(const Image& image, double x, double y) {
  if (!video_.isGraphics()) return;
  Point at = toPoint(x, y);
  auto& fb = video_.framebuffer();
  const int mask = colourCount() - 1, w = width(), h = height();
  // Skips what lies above or left of the screen: with at.y = -5 the first image row used is 5,
  // landing on row 0, so no index goes negative.
  for (int iy = std::max(0, -at.y); iy < image.height && at.y + iy < h; ++iy)
    for (int ix = std::max(0, -at.x); ix < image.width && at.x + ix < w; ++ix)
      fb[gridIndex(at.y + iy, at.x + ix, w)] ^= static_cast<uint8_t>(image.at(ix, iy) & mask);
  video_.touch();
}

}  // namespace pc
