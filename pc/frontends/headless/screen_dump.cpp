/*
 * Writes the video's cells out row by row, characters in one function and attributes in the other,
 * each row closed by a line feed.
 */
#include "pc/frontends/headless/screen_dump.hpp"

#include <cstdio>

#include "pc/cp437.hpp"

namespace pc {

std::string screenText(const Video& video) {
  std::string out;
  for (int r = 0; r < Video::kRows; ++r) {
    for (int c = 0; c < Video::kMaxColumns; ++c) out += utf8Encode(cp437ToUnicode(video.cell(r, c).ch));
    out += '\n';
  }
  return out;
}

std::string attributeText(const Video& video) {
  std::string out;
  // Room for two digits and the closing zero.
  char hex[4];
  for (int r = 0; r < Video::kRows; ++r) {
    for (int c = 0; c < Video::kMaxColumns; ++c) {
      std::snprintf(hex, sizeof hex, "%02X", video.cell(r, c).attr);
      out += hex;
    }
    out += '\n';
  }
  return out;
}

}  // namespace pc
