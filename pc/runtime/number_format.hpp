#pragma once
#include <span>
#include <string>
#include <string_view>

namespace pc {

// The standard number format of a single-precision value: a blank or "-", then at most 7
// significant digits without a zero before the point and without trailing zeros, or exponent
// form outside the fixed range. " 4", "-.25", " 1E-08", " 1.234568E+07". No trailing blank.
std::string formatNumber(double value);
// A number as printed on the screen or into a file: formatNumber followed by one blank.
std::string printedNumber(double value);

// A number mask such as "##.###", "pH = ##.##" or "###.##  ##.##": each run of "#" (with its
// "."), takes the next value, rounded half away from zero and right-aligned; other characters
// are copied; a value that does not fit is printed whole after "%".
std::string formatMask(std::string_view mask, double value);
std::string formatMask(std::string_view mask, std::span<const double> values);

// The leading numeric value of a typed answer: blanks ignored, optional sign, digits, one point,
// an exponent with E or D; 0 when there is none.
double answerValue(std::string_view text);

// To an integer with halves going to the even neighbour.
long roundHalfEven(double value);

}  // namespace pc
