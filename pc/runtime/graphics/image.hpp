#pragma once
#include <cstdint>
#include <vector>

#include "pc/machine/grid.hpp"

namespace pc {

// A rectangle of colour indices captured from the graphics screen, row-major.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  uint8_t at(int x, int y) const { return pixels[gridIndex(y, x, width)]; }
};

}  // namespace pc
