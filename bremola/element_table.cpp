#include "bremola/element_table.hpp"

#include <cmath>

namespace bremola {

namespace {

constexpr char kEndOfFile = 0x1A;

// The fields of a sequential text file, as the old runtime's INPUT# read them.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::string> text() {
    if (!startField()) return std::nullopt;
    std::string value;
    if (bytes_[pos_] == '"') {
      ++pos_;
      while (pos_ < bytes_.size() && bytes_[pos_] != '"' && bytes_[pos_] != kEndOfFile) value += bytes_[pos_++];
      if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
      while (pos_ < bytes_.size() && !endsField(bytes_[pos_])) ++pos_;  // whatever follows the quote
    } else {
      while (pos_ < bytes_.size() && !endsField(bytes_[pos_])) value += bytes_[pos_++];
      while (!value.empty() && value.back() == ' ') value.pop_back();
    }
    endField();
    return value;
  }

  // A number ends at a comma, a blank or a line end; nothing when the field is not a number.
  std::optional<float> number() {
    if (!startField()) return std::nullopt;
    std::string token;
    while (pos_ < bytes_.size() && !endsField(bytes_[pos_]) && bytes_[pos_] != ' ') token += bytes_[pos_++];
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    endField();
    return decimal(token);
  }

 private:
  static bool endsField(char c) { return c == ',' || c == '\r' || c == '\n' || c == kEndOfFile; }

  // Skips the blanks and empty lines before a field; false at the end of the file.
  bool startField() {
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t' || bytes_[pos_] == '\r' || bytes_[pos_] == '\n')) ++pos_;
    return pos_ < bytes_.size() && bytes_[pos_] != kEndOfFile;
  }

  void endField() {
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == ',') {
      ++pos_;
    } else if (bytes_[pos_] == '\r') {
      ++pos_;
      if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
      ++pos_;
    }
  }

  // Decimal notation only: sign, digits with at most one point, an optional exponent.
  static std::optional<float> decimal(const std::string& token) {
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
      if (expDigits == 0) return std::nullopt;
      i = j;
    }
    if (i != token.size()) return std::nullopt;
    const float value = std::strtof(token.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  }

  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace

const Element* ElementTable::find(std::string_view symbol) const {
  for (const auto& e : elements)
    if (e.symbol == symbol) return &e;
  return nullptr;
}

std::optional<ElementTable> parseElementTable(std::string_view bytes) {
  FieldReader fields(bytes);
  ElementTable table;
  table.elements.reserve(ElementTable::kRecords);
  for (int record = 0; record < ElementTable::kRecords; ++record) {
    auto number = fields.number();
    auto symbol = fields.text();
    auto name = fields.text();
    auto weight = fields.number();
    if (!number || !symbol || !name || !weight) return std::nullopt;
    table.elements.push_back({static_cast<int>(std::lround(*number)), *symbol, *name, *weight});
  }
  return table;
}

}  // namespace bremola
