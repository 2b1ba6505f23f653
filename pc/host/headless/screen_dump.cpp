/*
 * Copies the screen out of the machine and formats the copy as text for dumps. A pass over the
 * video memory yields a flat row-by-row list of cells, and two formatters walk such a list for
 * characters or attributes. The overloads taking a Video make the copy first.
 */
#include "pc/host/headless/screen_dump.hpp"

#include <cstdio>

#include "pc/machine/cp437.hpp"

namespace pc {

std::vector<Cell> screenCells(const Video& video) {
  std::vector<Cell> cells;
  cells.reserve(Video::kRows * Video::kMaxColumns);
  for (int r = 0; r < Video::kRows; ++r)
    for (int c = 0; c < Video::kMaxColumns; ++c) cells.push_back(video.cell(r, c));
  return cells;
}

std::string screenText(std::span<const Cell> cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    out += utf8Encode(cp437ToUnicode(cells[i].ch));
    // The index counts from zero, so cell 79 ends the first line.
    if ((i + 1) % Video::kMaxColumns == 0) out += '\n';
  }
  return out;
}

std::string screenText(const Video& video) { return screenText(screenCells(video)); }

std::string attributeText(std::span<const Cell> cells) {
  std::string out;
  char hex[4];
  for (size_t i = 0; i < cells.size(); ++i) {
    std::snprintf(hex, sizeof hex, "%02X", cells[i].attr);
    out += hex;
    if ((i + 1) % Video::kMaxColumns == 0) out += '\n';
  }
  return out;
}

std::string attributeText(const Video& video) { return attributeText(screenCells(video)); }

}  // namespace pc
