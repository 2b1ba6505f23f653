#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The Unicode character that code page 437 shows for a byte (0 draws as a blank).
char32_t cp437ToUnicode(uint8_t code);
// The code page 437 byte for a Unicode character, if it has one.
std::optional<uint8_t> unicodeToCp437(char32_t ch);

// UTF-8 text to code page 437 bytes; characters without a code become '?'.
std::string utf8ToCp437(std::string_view utf8);
// Code page 437 bytes to UTF-8.
std::string cp437ToUtf8(std::string_view bytes);
// One Unicode character as UTF-8.
std::string utf8Encode(char32_t ch);
// Decodes the UTF-8 character at `pos`, moving `pos` past it; malformed bytes give U+FFFD.
char32_t utf8Decode(std::string_view text, size_t& pos);

}  // namespace pc
