#pragma once
#include <string>
#include <string_view>

namespace pc {

// ASCII letters only: the accented letters of code page 437 stay as they are, as DOS left them.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
// Without the leading and trailing characters of `blanks` (white space unless told otherwise).
std::string_view trim(std::string_view text, std::string_view blanks = " \t\r\n\f\v");
// `text` followed by blanks up to `width` characters; a longer text is kept whole.
std::string padRight(std::string_view text, size_t width);
// Nothing but spaces (or nothing at all), as an empty field of a fixed width holds.
bool blank(std::string_view text);

}  // namespace pc
