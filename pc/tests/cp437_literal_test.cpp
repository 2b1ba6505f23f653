#include <gtest/gtest.h>

#include "pc/machine/cp437.hpp"

namespace {

using namespace pc::literals;

// The bytes are written out by hand from the code page's chart.
static_assert("Città"_cp437 == std::string_view("Citt\x85"));
static_assert("╔═╗║╚╝"_cp437 == std::string_view("\xC9\xCD\xBB\xBA\xC8\xBC"));
static_assert("┌─┐│└┘"_cp437 == std::string_view("\xDA\xC4\xBF\xB3\xC0\xD9"));
static_assert("↑↓ ◄┘ ⌂ ▒ µ"_cp437 == std::string_view("\x18\x19 \x11\xD9 \x7F \xB1 \xE6"));
static_assert("a\r\ab"_cp437 == std::string_view("a\r\ab"));  // controls keep their meaning
static_assert(""_cp437.empty());
static_assert(pc::cp437(U'─') == '\xC4' && pc::cp437(U'é') == '\x82');

TEST(Cp437Literal, AgreesWithTheRunTimeConversionOnEveryGlyph) {
  // Every character the code page shows, through the compile-time path (by way of a constant
  // table) and the run-time one.
  for (int code = 0x80; code <= 0xFE; ++code) {
    const char32_t ch = pc::cp437ToUnicode(static_cast<uint8_t>(code));
    EXPECT_EQ(pc::utf8ToCp437(pc::utf8Encode(ch)), std::string(1, static_cast<char>(code))) << code;
  }
  EXPECT_EQ("àèéìòù É «»"_cp437, pc::utf8ToCp437("àèéìòù É «»"));
}

}  // namespace
