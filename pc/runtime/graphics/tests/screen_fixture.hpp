#pragma once
#include <filesystem>
#include <string>

#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace graphics_test {

// A machine in a graphics mode with its drawing object.
struct Screen {
  explicit Screen(int mode = 4, pc::Profile profile = {})
      : machine(profile, pc::Clock::virtualAt(0), std::filesystem::temp_directory_path()), g(machine) {
    if (!g.setMode(mode)) throw std::runtime_error("no graphics mode " + std::to_string(mode));
  }

  int at(int x, int y) const { return machine.video().pixel(x, y); }

  // Pixels of colour other than 0 in the rectangle with these inclusive corners (the whole screen
  // by default).
  int lit(int left = 0, int top = 0, int right = 1 << 20, int bottom = 1 << 20) const {
    int n = 0;
    for (int y = std::max(top, 0); y <= std::min(bottom, g.height() - 1); ++y)
      for (int x = std::max(left, 0); x <= std::min(right, g.width() - 1); ++x) n += at(x, y) != 0;
    return n;
  }

  struct Bounds {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
  };
  // The smallest rectangle holding every lit pixel.
  Bounds bounds() const {
    Bounds b;
    for (int y = 0; y < g.height(); ++y)
      for (int x = 0; x < g.width(); ++x)
        if (at(x, y) != 0) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    return b;
  }

  // A rectangle of the screen as rows of digits, for failure messages.
  std::string picture(int left, int top, int right, int bottom) const {
    std::string s;
    for (int y = top; y <= bottom; ++y, s += '\n')
      for (int x = left; x <= right; ++x) s += at(x, y) ? static_cast<char>('0' + at(x, y)) : '.';
    return s;
  }

  mutable pc::Machine machine;  // Machine has no const access to its video
  pc::Graphics g;
};

}  // namespace graphics_test
