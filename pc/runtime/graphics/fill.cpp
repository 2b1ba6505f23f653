// Flood fill up to a border colour.
#include <vector>

#include "pc/machine/grid.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/coordinates.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace pc {

using graphics_detail::toPoint;

// Four-connected scanline flood. Pixels are marked as they are filled, so a fill colour that
// differs from the border colour cannot send it round in circles.
void Graphics::fill(double x, double y, int colour, std::optional<int> border) {
  Point seed = toPoint(x, y);
  pen_ = seed;
  if (!video_.isGraphics() || seed.x < 0 || seed.y < 0 || seed.x >= width() || seed.y >= height()) return;
  const int mask = colourCount() - 1;
  const int w = width(), h = height();
  const uint8_t stop = static_cast<uint8_t>(border.value_or(colour) & mask);
  auto& fb = video_.framebuffer();
  std::vector<bool> done(fb.size(), false);
  auto open = [&](int px, int py) {
    size_t i = gridIndex(py, px, w);
    return !done[i] && fb[i] != stop;
  };
  if (!open(seed.x, seed.y)) return;
  std::vector<Point> pending{seed};
  while (!pending.empty()) {
    Point p = pending.back();
    pending.pop_back();
    if (!open(p.x, p.y)) continue;
    int left = p.x, right = p.x;
    while (left > 0 && open(left - 1, p.y)) --left;
    while (right < w - 1 && open(right + 1, p.y)) ++right;
    for (int px = left; px <= right; ++px) {
      done[gridIndex(p.y, px, w)] = true;
      plot(px, p.y, colour);
    }
    for (int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      for (int px = left; px <= right; ++px)
        if (open(px, ny) && (px == left || !open(px - 1, ny))) pending.push_back({px, ny});
    }
  }
  video_.touch();
}

}  // namespace pc
