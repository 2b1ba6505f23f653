#include "pc/runtime/number_mask.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "pc/runtime/decimal_digits.hpp"
#include "pc/runtime/number_format.hpp"

namespace pc {

namespace {

// The digit places of one field of a mask.
struct Field {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the last place
  int integerPlaces = 0;
  int decimals = 0;
  bool point = false;
};

// The field starting at `at`, if one does: "#" places with at most one point among or before them.
bool fieldAt(std::string_view mask, std::size_t at, Field& field) {
  std::size_t i = at;
  Field f;
  f.begin = at;
  while (i < mask.size() && mask[i] == '#') ++f.integerPlaces, ++i;
  if (i < mask.size() && mask[i] == '.' && (f.integerPlaces > 0 || (i + 1 < mask.size() && mask[i + 1] == '#'))) {
    f.point = true;
    ++i;
    while (i < mask.size() && mask[i] == '#') ++f.decimals, ++i;
  }
  if (f.integerPlaces == 0 && f.decimals == 0) return false;
  f.end = i;
  field = f;
  return true;
}

// A number too wide for its places, printed whole.
std::string overflowed(const std::string& number) {
  std::string text(1, '%');
  text += number;
  return text;
}

// The value rounded to the field's decimals (half away from zero), right-aligned in its places,
// or the whole number after "%" when it does not fit.
std::string formatField(const Field& field, double value) {
  if (!std::isfinite(value)) return overflowed(formatNumber(value).substr(value < 0 ? 0 : 1));
  // Every digit of the binary value (a double has at most 1074 of them after the point).
  static thread_local char buf[1500];
  std::snprintf(buf, sizeof buf, "%.1074f", std::fabs(value));
  std::string all(buf);
  std::size_t dot = all.find('.');
  std::string integer = all.substr(0, dot);
  std::string digits = integer + all.substr(dot + 1);
  std::size_t keep = integer.size() + static_cast<std::size_t>(field.decimals);
  if (detail::roundDigits(digits, keep)) digits.insert(digits.begin(), '1');
  std::size_t integerCount = digits.size() - static_cast<std::size_t>(field.decimals);
  std::string whole = digits.substr(0, integerCount);
  std::string fraction = digits.substr(integerCount);
  whole.erase(0, std::min(whole.size(), whole.find_first_not_of('0')));

  bool negative = value < 0 && (!whole.empty() || fraction.find_first_not_of('0') != std::string::npos);
  std::string body;
  if (negative) body.push_back('-');
  int needed = static_cast<int>(body.size() + whole.size());
  // a zero before the point only where there is room for it
  if (whole.empty() && needed < field.integerPlaces) whole.push_back('0');
  body += whole;
  if (field.point) {
    body.push_back('.');
    body += fraction;
  }
  if (needed > field.integerPlaces) return overflowed(body);
  std::size_t width = field.end - field.begin;
  return std::string(width - body.size(), ' ') + body;
}

}  // namespace

std::string formatMask(std::string_view mask, std::span<const double> values) {
  std::string out;
  std::size_t next = 0;
  bool anyField = false;
  while (true) {
    for (std::size_t i = 0; i < mask.size();) {
      Field field;
      if (fieldAt(mask, i, field)) {
        anyField = true;
        if (next == values.size()) return out;
        out += formatField(field, values[next++]);
        i = field.end;
      } else {
        out += mask[i++];
      }
    }
    // More values than fields: the mask is used again, as the old runtime did.
    if (!anyField || next == values.size()) return out;
  }
}

std::string formatMask(std::string_view mask, double value) { return formatMask(mask, std::span<const double>(&value, 1)); }

}  // namespace pc
