#include "pc/runtime/answer_value.hpp"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pc {

double answerValue(std::string_view text) {
  // The number with its blanks taken out, as far as it goes.
  std::string number;
  bool digits = false, point = false;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::string exponent = "e";
    ++i;
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    bool expDigits = false;
    for (; i < text.size(); ++i) {
      char c = text[i];
      if (c == ' ' || c == '\t') continue;
      if (c < '0' || c > '9') break;
      exponent += c;
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  double value = std::strtod(number.c_str(), nullptr);
  // An answer too large for any number is taken as the largest one rather than infinity.
  if (std::isinf(value)) return std::copysign(DBL_MAX, value);
  return value;
}

}  // namespace pc
