#pragma once
#include <string>
#include <string_view>

namespace bremola {

// The program computes in single precision.

// floor(x * 10^decimals + 0.5) / 10^decimals: halves go up.
float roundTo(float x, int decimals);
// The natural logarithm divided by that of 10, in single precision.
float log10Single(float x);
// The leading numeric value of a typed answer, 0 when there is none.
float typedValue(std::string_view text);
// The standard number format followed by its blank, as printed on the screen (" 98.07 ").
std::string printedValue(float value);
// A number mask such as "##.###" or "pH = ##.##".
std::string masked(std::string_view mask, float value);

}  // namespace bremola
