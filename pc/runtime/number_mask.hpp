#pragma once
#include <span>
#include <string>
#include <string_view>

namespace pc {

// A number mask such as "##.###", "pH = ##.##" or "###.##  ##.##": each run of "#" (with its
// "."), takes the next value, rounded half away from zero and right-aligned; other characters
// are copied; a value that does not fit is printed whole after "%".
std::string formatMask(std::string_view mask, double value);
std::string formatMask(std::string_view mask, std::span<const double> values);

}  // namespace pc
