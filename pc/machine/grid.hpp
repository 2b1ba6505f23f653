#pragma once
#include <cstddef>

namespace pc {

// Where (row, col) sits in a grid `width` wide stored row by row, and how many places a grid has:
// reckoned in size_t, so no int product can overflow before the widening.
constexpr std::size_t gridIndex(int row, int col, int width) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col);
}
constexpr std::size_t gridSize(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace pc
