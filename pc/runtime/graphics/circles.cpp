// Circles, ellipses and arcs.
#include <cmath>
#include <numbers>
#include <vector>

#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/coordinates.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace pc {

using graphics_detail::toPixel;
using graphics_detail::toPoint;

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Angles beyond a full turn are taken modulo one; a full turn itself stays, so 0 to 2pi is
// the whole circle.
double normalised(double angle) {
  if (angle >= 0 && angle <= kTurn) return angle;
  angle = std::fmod(angle, kTurn);
  return angle < 0 ? angle + kTurn : angle;
}

bool onArc(double angle, double start, double end) {
  return start <= end ? angle >= start && angle <= end : angle >= start || angle <= end;
}

// One quadrant of the outline as offsets from the centre, sampled along both axes so that the
// outline has no gaps however flat or tall it is.
std::vector<Point> quadrant(double rx, double ry) {
  std::vector<Point> offsets;
  for (int dx = 0; dx <= static_cast<int>(rx); ++dx) {
    double t = rx > 0 ? dx / rx : 0;
    offsets.push_back({dx, toPixel(ry * std::sqrt(std::max(0.0, 1 - t * t)))});
  }
  for (int dy = 0; dy <= static_cast<int>(ry); ++dy) {
    double t = ry > 0 ? dy / ry : 0;
    offsets.push_back({toPixel(rx * std::sqrt(std::max(0.0, 1 - t * t))), dy});
  }
  return offsets;
}

}  // namespace

void Graphics::circle(double x, double y, double radius, int colour, const CircleShape& shape) {
  Point centre = toPoint(x, y);
  pen_ = centre;
  if (!video_.isGraphics() || !(radius >= 0)) return;
  radius = std::min(radius, graphics_detail::kCoordinateLimit);
  double aspect = std::fabs(shape.aspect.value_or(defaultAspect()));
  // Whole-pixel radii: a radius of 3.5 or 1.5 would otherwise round up at the very ends only and
  // leave a one-pixel bump there.
  double rx = toPixel(aspect > 1 ? radius / aspect : radius);
  double ry = toPixel(aspect > 1 ? radius : radius * aspect);
  bool arc = shape.start || shape.end;
  double start = normalised(shape.start.value_or(0));
  double end = normalised(shape.end.value_or(kTurn));
  for (Point o : quadrant(rx, ry)) {
    for (int sx : {1, -1}) {
      for (int sy : {1, -1}) {
        int ox = sx * o.x, oy = sy * o.y;
        // Up the screen is the positive direction of the angle; measured on the circle the
        // ellipse was stretched from, so a quarter arc is a quarter of any ellipse.
        if (arc) {
          double angle = rx > 0 && ry > 0 ? std::atan2(-oy * rx, ox * ry) : std::atan2(-oy, ox);
          if (angle < 0) angle += kTurn;
          if (!onArc(angle, start, end) && !(angle == 0 && end == kTurn)) continue;
        }
        plot(centre.x + ox, centre.y + oy, colour);
      }
    }
  }
  video_.touch();
}

}  // namespace pc
