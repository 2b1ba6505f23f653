#pragma once
#include <algorithm>
#include <cmath>

#include "pc/runtime/graphics/graphics.hpp"

namespace pc::graphics_detail {

// The old runtime's integer range: coordinates beyond it are pinned there, so that a stray value
// cannot make a line or a loop run away.
constexpr double kCoordinateLimit = 32767.0;

// The nearest whole pixel, halves to the even neighbour as every number-to-integer turn does.
inline int toPixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -kCoordinateLimit - 1, kCoordinateLimit)));
}

inline Point toPoint(double x, double y) { return {toPixel(x), toPixel(y)}; }

}  // namespace pc::graphics_detail
