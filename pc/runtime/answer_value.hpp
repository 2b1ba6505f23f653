#pragma once
#include <string_view>

namespace pc {

// The leading numeric value of a typed answer: blanks ignored, optional sign, digits, one point,
// an exponent with E or D; 0 when there is none.
double answerValue(std::string_view text);

}  // namespace pc
