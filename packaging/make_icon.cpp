// Writes the icon of quintara into a PNG file: make_icon OUT.png SIZE
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "packaging/icon_drawing.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon OUT.png SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  // atoi gives 0 for text that holds no number, so the range check turns that away as well.
  if (size < 16 || size > 1024) return 2;
  std::vector<uint8_t> pixels = quintara::drawIcon(size);
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so a failure in the calls below ends with exit
  // code 1.
  if (setjmp(png_jmpbuf(png))) {
    std::fclose(file);
    return 1;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) png_write_row(png, &pixels[static_cast<size_t>(y) * size * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fclose writes out what is still buffered, so a full disk may show only in its result.
  return std::fclose(file) == 0 ? 0 : 1;
}
