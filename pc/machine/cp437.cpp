/*
 * Converts text between code page 437 and UTF-8, with Unicode code points as the step between. The
 * glyph table serves one direction directly, and a reverse map built from it on first use serves
 * the other. Bad UTF-8 and characters outside the code page are replaced, so conversion never
 * stops early.
 */
#include "pc/machine/cp437.hpp"

#include <array>
#include <unordered_map>

namespace pc {
namespace {

const std::unordered_map<char32_t, uint8_t>& reverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, uint8_t> m;
    // Counting down lets the lowest code win when a glyph occurs twice. Code 0 is left out, and
    // the space and the aliases are written last so that they override the table.
    for (int i = 255; i >= 1; --i) m[cp437_detail::kGlyphs[static_cast<size_t>(i)]] = static_cast<uint8_t>(i);
    m[U' '] = 32;
    for (const auto& alias : cp437_detail::kAliases) m[alias.ch] = alias.code;
    return m;
  }();
  return table;
}

}  // namespace

char32_t cp437ToUnicode(uint8_t code) { return cp437_detail::kGlyphs[code]; }

std::optional<uint8_t> unicodeToCp437(char32_t ch) {
  if (ch < 0x80 && ch >= 0x20 && ch != 0x7F) return static_cast<uint8_t>(ch);
  const auto& m = reverseTable();
  auto it = m.find(ch);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

std::string utf8Encode(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

char32_t utf8Decode(std::string_view text, size_t& pos) {
  // The caller must pass pos inside the text, as the first byte is read unchecked.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b = byte(pos);
  int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  // A sequence cut off by the end of the text, or a byte that cannot start one, gives U+FFFD.
  if (extra < 0 || pos + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
    ++pos;
    return extra == 0 ? b : U'\uFFFD';
  }
  // Keeps the payload bits of the first byte: for C3 A9 that is 3, and adding 29 hex from the
  // second gives E9, é.
  char32_t ch = extra == 0 ? b : (b & (0x3F >> extra));
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + static_cast<size_t>(i));
    if ((c & 0xC0) != 0x80) {
      // Skips only the first byte, so a valid character right after a broken sequence is still
      // read.
      ++pos;
      return U'\uFFFD';
    }
    ch = (ch << 6) | (c & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return ch;
}

std::string utf8ToCp437(std::string_view utf8) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t ch = utf8Decode(utf8, pos);
    // Control characters pass through unchanged, which keeps line ends from turning into glyphs or
    // '?'.
    if (ch < 0x20 || ch == 0x7F) {
      out += static_cast<char>(ch);
      continue;
    }
    auto code = unicodeToCp437(ch);
    out += static_cast<char>(code ? *code : '?');
  }
  return out;
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // Control codes get no exception here: a byte below 32 also becomes its table entry.
  for (char c : bytes) out += utf8Encode(cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace pc
