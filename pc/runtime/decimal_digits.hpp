#pragma once
#include <string>

namespace pc::detail {

// Keeps the first `keep` digits of a string of decimal digits, rounding half away from zero on
// the digits dropped (they are exact, so a first dropped digit of 5 or more is at least a half).
// Returns true when the rounding carried out of the first digit ("999" -> "000", carry).
inline bool roundDigits(std::string& digits, std::size_t keep) {
  bool up = keep < digits.size() && digits[keep] >= '5';
  if (keep < digits.size()) digits.resize(keep);
  if (!up) return false;
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

}  // namespace pc::detail
