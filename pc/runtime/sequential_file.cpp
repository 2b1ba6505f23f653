/*
 * Reads and writes text files of comma- or line-separated fields. The reader keeps a view of the
 * bytes not yet taken; text() and number() each skip to a field, cut it off the front and then
 * remove one separator, so calls can be mixed in file order. The writer appends lines ending in CR
 * LF to its own buffer, in a form the reader takes back.
 */
#include "pc/runtime/sequential_file.hpp"

#include <cmath>
#include <cstdlib>

#include "pc/runtime/number_format.hpp"

namespace pc {
namespace {

bool endsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Decimal notation only: sign, digits with at most one point, an optional exponent.
std::optional<float> decimal(const std::string& token) {
  // The form is checked by hand because strtof alone would also accept hexadecimal, "inf" and
  // "nan", and would stop quietly at trailing characters.
  size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < token.size(); ++i) {
    if (token[i] >= '0' && token[i] <= '9') {
      ++digits;
    } else if (token[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    size_t j = i + 1;
    if (j < token.size() && (token[j] == '+' || token[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < token.size() && token[j] >= '0' && token[j] <= '9') ++j, ++expDigits;
    // An exponent letter needs digits: "1E" and "1E+" are refused.
    if (expDigits == 0) return std::nullopt;
    i = j;
  }
  if (i != token.size()) return std::nullopt;
  const float value = std::strtof(token.c_str(), nullptr);
  // A well-formed number beyond the float range, such as 1E50, becomes infinite and is refused
  // too.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// The reader holds a view, not a copy, so the bytes must outlive it.
SequentialReader::SequentialReader(std::string_view bytes, TextEnd end)
    : rest_(end == TextEnd::AtCtrlZ ? textBeforeEnd(bytes) : bytes) {}

std::optional<std::string_view> SequentialReader::line() { return takeLine(rest_); }

// Inside quotes, commas and line ends belong to the value, and without a closing quote it runs to
// the end of the data. An unquoted value loses its trailing blanks.
std::optional<std::string> SequentialReader::text() {
  if (!startField()) return std::nullopt;
  std::string value;
  size_t pos = 0;
  if (rest_[0] == '"') {
    const size_t close = rest_.find('"', 1);
    value = rest_.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    pos = close == std::string_view::npos ? rest_.size() : close + 1;
    while (pos < rest_.size() && !endsField(rest_[pos])) ++pos;  // whatever follows the quote
  } else {
    while (pos < rest_.size() && !endsField(rest_[pos])) ++pos;
    value = rest_.substr(0, pos);
    while (!value.empty() && value.back() == ' ') value.pop_back();
  }
  rest_.remove_prefix(pos);
  endField();
  return value;
}

// A blank also ends a number, so "12 34" gives 12 and then 34. An empty result means either the
// end of the data or a malformed field; the latter is consumed, so "abc,5" gives nothing and then
// 5.
std::optional<float> SequentialReader::number() {
  if (!startField()) return std::nullopt;
  size_t pos = 0;
  while (pos < rest_.size() && !endsField(rest_[pos]) && rest_[pos] != ' ') ++pos;
  const std::string token(rest_.substr(0, pos));
  while (pos < rest_.size() && rest_[pos] == ' ') ++pos;
  rest_.remove_prefix(pos);
  endField();
  return decimal(token);
}

// Skips the blanks and empty lines before a field; false at the end of the file.
bool SequentialReader::startField() {
  // Commas are not skipped, so text() reads "a,,b" as three fields with an empty one in the
  // middle.
  const size_t start = rest_.find_first_not_of(" \t\r\n");
  rest_.remove_prefix(start == std::string_view::npos ? rest_.size() : start);
  return !rest_.empty();
}

// One comma or one line end (CR LF, CR or LF) closes the field.
void SequentialReader::endField() {
  if (rest_.empty()) return;
  if (rest_[0] == ',' || rest_[0] == '\n') {
    rest_.remove_prefix(1);
  } else if (rest_[0] == '\r') {
    // CR LF goes as a pair, so the LF is not left at the front of what remains.
    rest_.remove_prefix(rest_.size() > 1 && rest_[1] == '\n' ? 2 : 1);
  }
}

SequentialWriter& SequentialWriter::line(std::string_view text) {
  bytes_.append(text).append("\r\n");
  return *this;
}

// The line keeps the blank that printedNumber adds, so 3 is written as " 3 " before the line end.
SequentialWriter& SequentialWriter::number(double value) { return line(printedNumber(value)); }

}  // namespace pc
