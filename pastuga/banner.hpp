#pragma once
#include <string>

namespace pastuga {

// The six lines of the game's name in block letters with their shadow, 53 characters each.
std::string bannerLine(int line);

}  // namespace pastuga
