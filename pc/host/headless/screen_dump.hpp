#pragma once
#include <span>
#include <string>
#include <vector>

#include "pc/machine/video.hpp"

namespace pc {

// The 25 x 80 cells of the screen, row by row.
std::vector<Cell> screenCells(const Video& video);
// The text screen as 25 UTF-8 lines of 80 characters (code page 437 shown as Unicode).
std::string screenText(std::span<const Cell> cells);
std::string screenText(const Video& video);
// The attributes as 25 lines of 80 two-digit upper-case hex numbers.
std::string attributeText(std::span<const Cell> cells);
std::string attributeText(const Video& video);

}  // namespace pc
