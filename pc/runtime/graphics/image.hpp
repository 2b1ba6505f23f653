#pragma once
#include <cstdint>
#include <vector>

namespace pc {

// A rectangle of colour indices captured from the graphics screen, row-major.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

}  // namespace pc
