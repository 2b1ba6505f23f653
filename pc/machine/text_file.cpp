/*
 * Cuts DOS text at its end mark and splits it into lines, returning views that last only as long
 * as the caller's bytes.
 */
#include "pc/machine/text_file.hpp"

namespace pc {

// Without a Ctrl-Z, find gives npos and substr keeps everything.
std::string_view textBeforeEnd(std::string_view bytes) { return bytes.substr(0, bytes.find(kEndOfText)); }

std::optional<std::string_view> takeLine(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace pc
