#pragma once
#include <cstdint>
#include <vector>

namespace quintara {

// The icon of quintara, a 3.5-inch disk, SIZE x SIZE pixels, row by row, four bytes a pixel
// (red, green, blue, alpha). The package's PNG and the window's icon are both drawn from it.
std::vector<uint8_t> drawIcon(int size);

}  // namespace quintara
