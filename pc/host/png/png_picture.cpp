/*
 * Converts a picture to PNG and back, stretching its lines to the display height on the way out
 * and undoing that on the way in. Writing encodes the whole image in memory first and hands the
 * bytes over in one piece, so an encoding failure touches no file. Reading accepts the display
 * size alone and gives nothing for other files.
 */
#include "pc/host/png/png_picture.hpp"

#include "pc/machine/grid.hpp"
#include "pc/machine/host_file.hpp"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace pc {
namespace {

// libpng requires that an error handler does not return; the jump lands at the setjmp in encode.
void fail(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void warn(png_structp, png_const_charp) {}

void append(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
void noFlush(png_structp) {}

bool encode(const Picture& picture, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, warn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Built before the setjmp, so it is still alive after a jump back and is freed on either return.
  std::vector<uint8_t> row(gridSize(Picture::kWidth, 3));
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, append, noFlush);
  // 640x480 with square pixels, so any viewer shows the 4:3 screen: every line of the picture is
  // kept, and one line in five is shown twice.
  png_set_IHDR(png, info, Picture::kWidth, Picture::kDisplayHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int line = 0; line < Picture::kDisplayHeight; ++line) {
    int y = line * Picture::kHeight / Picture::kDisplayHeight;
    for (int x = 0; x < Picture::kWidth; ++x) {
      uint32_t p = picture.at(x, y);
      row[gridIndex(x, 0, 3)] = static_cast<uint8_t>(p >> 16);
      row[gridIndex(x, 1, 3)] = static_cast<uint8_t>(p >> 8);
      row[gridIndex(x, 2, 3)] = static_cast<uint8_t>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const Picture& picture, const std::filesystem::path& file, std::string* error, HostDurability durability) {
  std::string bytes;
  // An empty string stands for success here, and it also clears the caller's error text.
  std::string problem =
      encode(picture, bytes) ? writeHostFile(file, bytes, durability) : "cannot make the picture " + file.string();
  if (error) *error = problem;
  return problem.empty();
}

std::optional<Picture> readPng(const std::filesystem::path& file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  if (image.width != Picture::kWidth || image.height != Picture::kDisplayHeight) {
    // The finishing call, which would release the reader, is not reached on this path.
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A stride of 0 means rows packed without padding, which the index below relies on.
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  // Each picture line from the first file line that shows it.
  Picture picture;
  for (int y = 0; y < Picture::kHeight; ++y) {
    size_t line = static_cast<size_t>((y * Picture::kDisplayHeight + Picture::kHeight - 1) / Picture::kHeight);
    for (int x = 0; x < Picture::kWidth; ++x) {
      size_t i = (line * Picture::kWidth + static_cast<size_t>(x)) * 3;
      picture.pixels[gridIndex(y, x, Picture::kWidth)] = static_cast<uint32_t>(rgb[i]) << 16 | rgb[i + 1] << 8 | rgb[i + 2];
    }
  }
  return picture;
}

}  // namespace pc
