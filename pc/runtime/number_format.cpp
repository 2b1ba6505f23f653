#include "pc/runtime/number_format.hpp"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "pc/runtime/decimal_digits.hpp"

namespace pc {

namespace {

constexpr int kSignificant = 7;

// A single-precision value never needs more than 112 significant digits to be written exactly.
constexpr int kExactFloatDigits = 120;

}  // namespace

std::string formatNumber(double value) {
  if (std::isnan(value)) return " NaN";
  // Beyond the single range the old runtime stopped at its largest value.
  double clamped = std::fmax(-FLT_MAX, std::fmin(FLT_MAX, value));
  float f = static_cast<float>(clamped);
  std::string sign = std::signbit(f) && f != 0 ? "-" : " ";
  if (f == 0) return " 0";

  // Every digit of the binary value, so the rounding below is exact.
  char buf[kExactFloatDigits + 16];
  std::snprintf(buf, sizeof buf, "%.*e", kExactFloatDigits, std::fabs(static_cast<double>(f)));
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  int exponent = std::atoi(p + 1);

  if (detail::roundDigits(digits, kSignificant)) {
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int count = static_cast<int>(digits.size());
  int afterPoint = std::max(0, count - 1 - exponent);
  std::string text = sign;
  if (exponent <= kSignificant - 1 && afterPoint <= kSignificant) {
    if (exponent < 0) {
      text += '.';
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else if (count <= exponent + 1) {
      text += digits;
      text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(exponent + 1));
      text += '.';
      text += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return text;
  }
  text += digits[0];
  if (count > 1) text += '.' + digits.substr(1);
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + exp;
}

std::string printedNumber(double value) { return formatNumber(value) + ' '; }

long roundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = static_cast<double>(std::numeric_limits<long>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<long>::min());
  if (value >= kMax) return std::numeric_limits<long>::max();
  if (value <= kMin) return std::numeric_limits<long>::min();
  // remainder() rounds the quotient to even on halves, whatever the rounding mode is
  double r = value - std::remainder(value, 1.0);
  return static_cast<long>(r);
}

}  // namespace pc
