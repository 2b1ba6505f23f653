#include <gtest/gtest.h>

#include <vector>

#include "pc/runtime/answer_value.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/number_mask.hpp"

namespace {

TEST(NumberFormat, StandardForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {4, " 4"},
      {.1, " .1"},
      {-.25, "-.25"},
      {1E-8, " 1E-08"},
      {.0000001, " .0000001"},
      {.00000012, " 1.2E-07"},
      {1234567, " 1234567"},
      {12345678, " 1.234568E+07"},
      {-12345678, "-1.234568E+07"},
      {10000000, " 1E+07"},
      {9999999, " 9999999"},
      {9999999.6, " 1E+07"},  // the carry moves it into exponent form
      {1000000.5, " 1000001"},
      {.00123456, " 1.23456E-03"},
      {-1.5E-10, "-1.5E-10"},
      {3.14159265358979, " 3.141593"},
      {1.0 / 3, " .3333333"},
      {-2.0 / 3, "-.6666667"},
      {123.456, " 123.456"},
      {100, " 100"},
      {1E30, " 1E+30"},
      {1E300, " 3.402823E+38"},    // beyond the single range
      {2.5E-45, " 2.802597E-45"},  // the smallest subnormal single holds its digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(pc::formatNumber(c.value), c.text);
  }
  EXPECT_EQ(pc::printedNumber(-3), "-3 ");
}

TEST(NumberFormat, SinglePrecisionComesFirst) {
  // 16777217 has no single-precision form: it becomes 16777216 before the 7 digits are taken.
  EXPECT_EQ(pc::formatNumber(16777217.0), " 1.677722E+07");
  // .1 + .2 in double is .30000000000000004, and single hides that.
  EXPECT_EQ(pc::formatNumber(.1 + .2), " .3");
}

TEST(NumberMask, OneValue) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"##.###", 3.14159, " 3.142"},
      {"##.###", .5, " 0.500"},
      {"#.###", -.5, "-.500"},
      {"##.###", -.5, "-0.500"},
      {"##.##", 653.98, "%653.98"},
      {".##", .999, "%1.00"},
      {"Quote ##########", 1.5, "Quote          2"},
      {"Quote ##########", 2.5, "Quote          3"},  // masks round halves away from zero
      {"pH = ##.##", 6.999, "pH =  7.00"},
      {"pH =  ##.##", 14, "pH =  14.00"},
      {"ml =###.##", 0, "ml =  0.00"},
      {"V = ###.#", 25, "V =  25.0"},
      {"N = #.###", .1, "N = 0.100"},
      {"###", 47.5, " 48"},
      {"###", 100, "100"},
      {"###", 0, "  0"},
      {"###", -.2, "  0"},
      {"###", -12, "-12"},
      {"###", -123, "%-123"},
      {"##.##", -.001, " 0.00"},
      {"##.##", 9.995, " 9.99"},  // 9.995 is just below the half in binary
      {"##.##", 9.875, " 9.88"},  // an exact half
      {"Fine.", 1, "Fine."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    SCOPED_TRACE(c.value);
    EXPECT_EQ(pc::formatMask(c.mask, c.value), c.text);
  }
}

TEST(NumberMask, SeveralValues) {
  const std::vector<double> two{1.234, 5.678};
  EXPECT_EQ(pc::formatMask("###.##  ##.##", two), "  1.23   5.68");
  const std::vector<double> one{1.234};
  // the text stops at the first place with no value left
  EXPECT_EQ(pc::formatMask("a ## b ## c", one), "a  1 b ");
  const std::vector<double> three{1, 2, 3};
  // more values than places: the mask starts again
  EXPECT_EQ(pc::formatMask("[##]", three), "[ 1][ 2][ 3]");
  EXPECT_EQ(pc::formatMask("no places", three), "no places");
}

TEST(AnswerValue, LeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},         {"abc", 0},    {"12", 12},     {"  12", 12},
      {"1 2", 12},     {"- 7", -7},   {"+3", 3},      {"12abc", 12},
      {"1,5", 1},      {".5", .5},    {"2.", 2},      {"1.2.3", 1.2},
      {"1E-5", 1E-5},  {"1e3", 1000}, {"2D2", 200},   {"1.5E 2", 150},
      {"3E", 3},       {"3E+", 3},    {"1E2X3", 100},  // a character that cannot go on with the exponent ends the number
      {"2E1 5", 2E15}, {".", 0},      {"-", 0},       {"1E999", 1.7976931348623157E308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(pc::answerValue(c.text), c.value);
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    long result;
  };
  const Case cases[] = {{.5, 0},    {1.5, 2},    {2.5, 2},    {3.5, 4},   {-.5, 0}, {-1.5, -2},
                        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7},   {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(pc::roundHalfEven(c.value), c.result);
  }
}

}  // namespace
