#pragma once
#include <string>

#include "pc/video.hpp"

namespace pc {

// The text screen as 25 UTF-8 lines of 80 characters (code page 437 shown as Unicode).
std::string screenText(const Video& video);
// The attributes as 25 lines of 80 two-digit upper-case hex numbers.
std::string attributeText(const Video& video);

}  // namespace pc
