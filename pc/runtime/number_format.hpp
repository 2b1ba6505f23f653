#pragma once
#include <string>
#include <string_view>

namespace pc {

// The standard number format of a single-precision value: a blank or "-", then at most 7
// significant digits without a zero before the point and without trailing zeros, or exponent
// form outside the fixed range. " 4", "-.25", " 1E-08", " 1.234568E+07". No trailing blank.
std::string formatNumber(double value);
// A number as printed on the screen or into a file: formatNumber followed by one blank.
std::string printedNumber(double value);

// To an integer with halves going to the even neighbour.
long roundHalfEven(double value);

}  // namespace pc
