// Lines, box outlines and filled boxes.
#include <algorithm>
#include <cstdlib>

#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/coordinates.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace pc {

using graphics_detail::toPoint;

// Bresenham from one end to the other; off-screen pixels are skipped one by one, which keeps the
// visible part of a clipped line exactly where the whole line would put it.
void Graphics::drawLine(Point from, Point to, int colour) {
  pen_ = to;
  if (!video_.isGraphics()) return;
  int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  for (Point p = from;;) {
    plot(p.x, p.y, colour);
    if (p == to) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, p.x += sx;
    if (e2 <= dx) err += dx, p.y += sy;
  }
  video_.touch();
}

void Graphics::line(double x1, double y1, double x2, double y2, int colour) {
  drawLine(toPoint(x1, y1), toPoint(x2, y2), colour);
}

void Graphics::box(double x1, double y1, double x2, double y2, int colour) {
  Point a = toPoint(x1, y1), b = toPoint(x2, y2);
  drawLine(a, {b.x, a.y}, colour);
  drawLine({b.x, a.y}, b, colour);
  drawLine(b, {a.x, b.y}, colour);
  drawLine({a.x, b.y}, a, colour);
  pen_ = b;
}

void Graphics::filledBox(double x1, double y1, double x2, double y2, int colour) {
  Point a = toPoint(x1, y1), b = toPoint(x2, y2);
  pen_ = b;
  if (!video_.isGraphics()) return;
  int left = std::max(std::min(a.x, b.x), 0), right = std::min(std::max(a.x, b.x), width() - 1);
  int top = std::max(std::min(a.y, b.y), 0), bottom = std::min(std::max(a.y, b.y), height() - 1);
  if (left > right || top > bottom) return;
  // Text cells the box covers whole are gone from the screen; forget them too, so text dumps
  // of a graphics screen show only what is still there. (Blanking a cell paints it with 0,
  // which the box then paints over.)
  for (int row = (top + 7) / 8; row * 8 + 7 <= bottom; ++row)
    for (int col = (left + 7) / 8; col * 8 + 7 <= right; ++col)
      if (video_.cell(row, col).ch != ' ') video_.writeCell(row, col, ' ', 0x07);
  // Row by row: a game clears its play area with one box at every change of view.
  auto& fb = video_.framebuffer();
  const int w = width();
  const auto c = static_cast<uint8_t>(colour & (colourCount() - 1));
  for (int y = top; y <= bottom; ++y) {
    auto row = fb.begin() + static_cast<std::ptrdiff_t>(y) * w;
    std::fill(row + left, row + right + 1, c);
  }
  video_.touch();
}

}  // namespace pc
