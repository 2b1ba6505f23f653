// Draws the icon of quintara, a 3.5-inch disk, into a PNG file: make_icon OUT.png SIZE
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon OUT.png SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size < 16 || size > 1024) return 2;
  std::vector<Rgba> pixels(static_cast<size_t>(size) * size);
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
      Rgba& out = pixels[static_cast<size_t>(py) * size + px];
      out.a = static_cast<unsigned char>(std::lround(a / (samples * samples)));
      out.r = a > 0 ? static_cast<unsigned char>(std::lround(r / a)) : 0;
      out.g = a > 0 ? static_cast<unsigned char>(std::lround(g / a)) : 0;
      out.b = a > 0 ? static_cast<unsigned char>(std::lround(b / a)) : 0;
    }
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    std::fclose(file);
    return 1;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) png_write_row(png, reinterpret_cast<png_bytep>(&pixels[static_cast<size_t>(y) * size]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 ? 0 : 1;
}
