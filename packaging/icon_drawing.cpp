#include "packaging/icon_drawing.hpp"

#include <cmath>

namespace quintara {
namespace {

struct Rgba {
  unsigned char r, g, b, a;
};

// The drawing on a 32 x 32 grid, scaled to the size asked for; each pixel is the colour of the
// shape its centre falls in, the last one drawn winning.
Rgba colourAt(double x, double y) {
  auto inside = [&](double x0, double y0, double x1, double y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
  Rgba c{0, 0, 0, 0};
  // the shell, its top right corner cut off as the disk's is
  if (inside(2, 2, 30, 30) && !(x + (32 - y) > 58)) c = {38, 70, 140, 255};
  // the metal shutter and its window
  if (inside(9, 2, 23, 12)) c = {196, 200, 206, 255};
  if (inside(17, 3.5, 20.5, 10.5)) c = {38, 70, 140, 255};
  // the label
  if (inside(6, 16, 26, 30)) c = {246, 242, 230, 255};
  if (inside(8, 19, 24, 20) || inside(8, 22.5, 24, 23.5) || inside(8, 26, 20, 27)) c = {200, 60, 50, 255};
  // the write-protect hole
  if (inside(3.5, 26, 5.5, 28.5)) c = {20, 30, 60, 255};
  return c;
}

}  // namespace

std::vector<uint8_t> drawIcon(int size) {
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
  const int samples = 4;  // smooth edges: the average of a few points in each pixel
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          Rgba c = colourAt((px + (sx + 0.5) / samples) * 32.0 / size, (py + (sy + 0.5) / samples) * 32.0 / size);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      uint8_t* out = &pixels[(static_cast<size_t>(py) * size + px) * 4];
      out[0] = a > 0 ? static_cast<uint8_t>(std::lround(r / a)) : 0;
      out[1] = a > 0 ? static_cast<uint8_t>(std::lround(g / a)) : 0;
      out[2] = a > 0 ? static_cast<uint8_t>(std::lround(b / a)) : 0;
      out[3] = static_cast<uint8_t>(std::lround(a / (samples * samples)));
    }
  return pixels;
}

}  // namespace quintara
