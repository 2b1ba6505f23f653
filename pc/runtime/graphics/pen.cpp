// The pen, the screen and single pixels.
#include "pc/machine/grid.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/coordinates.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace pc {

using graphics_detail::toPoint;

Graphics::Graphics(Machine& machine) : video_(machine.video()), text_(machine) { resetPen(); }

void Graphics::resetPen() {
  pen_ = {width() / 2, height() / 2};
  penColour_ = std::max(colourCount() - 1, 0);
}

bool Graphics::setMode(int mode) {
  if (!video_.setMode(mode)) return false;
  text_.locate(1, 1);
  resetPen();
  return true;
}

// The drawing-string colour stays: only a mode change, with its new colour count, resets it.
void Graphics::clear() {
  text_.cls();
  pen_ = {width() / 2, height() / 2};
}

int Graphics::width() const { return video_.width(); }
int Graphics::height() const { return video_.height(); }

int Graphics::colourCount() const {
  if (!video_.isGraphics()) return 0;
  return video_.mode() == 6 ? 2 : 4;
}

// Round on a 4:3 display: a pixel is 5/6 as wide as it is tall in 320 x 200, 5/12 in 640 x 200.
double Graphics::defaultAspect() const { return video_.mode() == 6 ? 5.0 / 12.0 : 5.0 / 6.0; }

void Graphics::plot(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  video_.framebuffer()[gridIndex(y, x, width())] = static_cast<uint8_t>(colour & (colourCount() - 1));
}

void Graphics::setPixel(double x, double y, int colour) {
  pen_ = toPoint(x, y);
  if (!video_.isGraphics()) return;
  plot(pen_.x, pen_.y, colour);
  video_.touch();
}

int Graphics::pixel(double x, double y) const {
  Point p = toPoint(x, y);
  if (!video_.isGraphics() || p.x < 0 || p.y < 0 || p.x >= width() || p.y >= height()) return kOutside;
  return video_.pixel(p.x, p.y);
}

}  // namespace pc
