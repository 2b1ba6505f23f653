#include "pc/runtime/sequential_file.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using pc::SequentialReader;
using pc::TextEnd;

std::string shown(std::string_view bytes) {
  std::string out;
  for (char c : bytes)
    out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : c == '\x1a' ? std::string("^Z") : std::string(1, c);
  return out;
}

std::vector<std::string> allLines(std::string_view bytes, TextEnd end) {
  SequentialReader file(bytes, end);
  std::vector<std::string> out;
  while (auto line = file.line()) out.emplace_back(*line);
  return out;
}

TEST(SequentialFile, LinesEndAtLfAndTheTextAtCtrlZOrTheLastByte) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string bytes;
    Lines atCtrlZ;
    Lines atLastByte;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
      {"a\nb", {"a", "b"}, {"a", "b"}},  // a lone LF, and a last line without one
      {"a\rb\r\n", {"a\rb"}, {"a\rb"}},  // a lone CR is a byte of the line
      {"\r\n\r\n", {"", ""}, {"", ""}},
      {"", {}, {}},
      {"a\r\n\x1a"
       "b\r\n",
       {"a"},
       {"a",
        "\x1a"
        "b"}},                                             // Ctrl-Z mid-file
      {"a\r\nb\r\n\x1a", {"a", "b"}, {"a", "b", "\x1a"}},  // and at the end, as editors leave it
      {"a\x1a\r\n", {"a"}, {"a\x1a"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(allLines(c.bytes, TextEnd::AtCtrlZ), c.atCtrlZ) << shown(c.bytes);
    EXPECT_EQ(allLines(c.bytes, TextEnd::AtLastByte), c.atLastByte) << shown(c.bytes);
  }
}

TEST(SequentialFile, TextFieldsAsTheRuntimeReadThem) {
  struct Case {
    std::string bytes;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"\"Elio, gas nobile\",He\r\n", {"Elio, gas nobile", "He"}},  // a quoted text keeps its commas
      {"  a  ,b\r\n\r\n   c", {"a", "b", "c"}},                     // blanks before, empty lines skipped
      {"\"He\" x,y", {"He", "y"}},                                  // after the closing quote, dropped
      {"\"unclosed, to the end", {"unclosed, to the end"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},  // any line end ends a field
      {"a,,b", {"a", "", "b"}},
      {"a,b\x1a,c", {"a", "b"}},
      {"a,\"b\x1a\",c", {"a", "b"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SequentialReader file(c.bytes);
    std::vector<std::string> fields;
    while (auto field = file.text()) fields.push_back(*field);
    EXPECT_EQ(fields, c.fields) << shown(c.bytes);
  }
}

TEST(SequentialFile, NumberFieldsInDecimalNotation) {
  struct Case {
    std::string bytes;
    std::optional<float> number;
    std::optional<std::string> next;  // the text field after it
  };
  const Case cases[] = {
      {"1,x", 1.0f, "x"},
      {" -.25\r\nx", -0.25f, "x"},
      {" 1E-08 \r\n", 1e-8f, std::nullopt},
      {"1.234568E+07", 1.234568e7f, std::nullopt},
      {"+4.5e2,x", 450.0f, "x"},
      {"12 34", 12.0f, "34"},              // a blank ends a number
      {"\r\n\r\n 7", 7.0f, std::nullopt},  // empty lines before it
      {"3\x1a"
       "4",
       3.0f, std::nullopt},
      // not numbers: the field is taken all the same
      {"1.5D3,x", std::nullopt, "x"},
      {"1e,x", std::nullopt, "x"},
      {"1e99,x", std::nullopt, "x"},  // beyond single precision
      {"1.2.3,x", std::nullopt, "x"},
      {"quattordici,x", std::nullopt, "x"},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SequentialReader file(c.bytes);
    EXPECT_EQ(file.number(), c.number) << shown(c.bytes);
    EXPECT_EQ(file.text(), c.next) << shown(c.bytes);
  }
}

TEST(SequentialFile, WrittenLinesEndInCrLfAndNumbersArePrinted) {
  pc::SequentialWriter file;
  file.line("ABCD").number(1500).number(-0.25).line("").number(0);
  EXPECT_EQ(file.bytes(), "ABCD\r\n 1500 \r\n-.25 \r\n\r\n 0 \r\n");
}

}  // namespace
