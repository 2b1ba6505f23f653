/*
 * Small text helpers for case, trimming and padding; trim() returns a view into the caller's text,
 * the others build new strings.
 */
#include "pc/machine/strings.hpp"

#include <algorithm>
#include <cctype>

namespace pc {

std::string upper(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values,
  // which it does not accept.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view trim(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  // All blanks or empty: leave before npos enters the length sum below.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string padRight(std::string_view text, size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace pc
