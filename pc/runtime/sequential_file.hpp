#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pc/machine/text_file.hpp"

namespace pc {

// Where a sequential file's text ends: at its first Ctrl-Z, as DOS's readers take it, or only at its
// last byte, a Ctrl-Z being a byte like any other.
enum class TextEnd { AtCtrlZ, AtLastByte };

// A DOS text file read from the front, a line or a field at a time, as the period's runtime read
// its sequential files. Lines end at LF (takeLine); fields end at a comma or a line end.
class SequentialReader {
 public:
  explicit SequentialReader(std::string_view bytes, TextEnd end = TextEnd::AtCtrlZ);

  // The next line whole, without its line end; nothing at the end of the file.
  std::optional<std::string_view> line();
  // The next text field: leading blanks and empty lines skipped; a quoted text runs to its closing
  // quote (commas and all) and whatever follows the quote up to the field's end is dropped; a bare
  // text runs to a comma or a line end, its trailing blanks dropped. Nothing at the end of the file.
  std::optional<std::string> text();
  // The next number field, in decimal notation (sign, digits with at most one point, an exponent
  // with E), ended by a comma, a blank or a line end; single precision, as the period's numeric
  // variables. Nothing at the end of the file or when the field is not such a number (the field is
  // taken all the same).
  std::optional<float> number();

 private:
  bool startField();
  void endField();

  std::string_view rest_;
};

// A DOS text file written from the front, each line ended by CR LF.
class SequentialWriter {
 public:
  SequentialWriter& line(std::string_view text);
  // A number as the program prints it (printedNumber: the sign's blank, the digits, one blank).
  SequentialWriter& number(double value);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace pc
