#include <gtest/gtest.h>

#include "menu/state_file.hpp"

namespace {

using menu::MenuState;

TEST(StateFile, IsWrittenAsThreePrintedNumbers) {
  EXPECT_EQ(menu::formatStateFile({false, 18}), " 0 \r\n 18 \r\n 0 \r\n");
  EXPECT_EQ(menu::formatStateFile({true, 1}), " 1 \r\n 1 \r\n 0 \r\n");
}

TEST(StateFile, ReadsTheFirstTwoNumbersWithTheRangeRules) {
  struct Case {
    const char* text;
    std::optional<MenuState> state;
  };
  const Case cases[] = {
      {" 0 \r\n 18 \r\n 0 \r\n", MenuState{false, 18}},
      {" 1 \r\n 33 \r\n", MenuState{true, 33}},
      {"0\n0\n", MenuState{false, 0}},
      {"5\r\n40\r\n", MenuState{true, 0}},  // out of range: monochrome, line 0
      {"-1\r\n-3\r\n 0 \r\n", MenuState{true, 0}},
      {"- 1 \r\n 1.5 \r\n", MenuState{true, 2}},  // halves go to the even neighbour
      {" 0 \r\n 1e999999 \r\n", std::nullopt},    // not a number the program writes
      {" 0 \r\n 99999999999999999999 \r\n", MenuState{false, 0}},
      {" 1 \r\n 18 \x1a garbage", MenuState{true, 18}},
      // fewer than two numbers: taken as missing
      {"", std::nullopt},
      {" 1 \r\n", std::nullopt},
      {" 1 \r\n\r\n 5 \r\n", std::nullopt},
      {"abc\r\n 3 \r\n", std::nullopt},
      {" 1 \r\n 3x \r\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(menu::parseStateFile(c.text), c.state) << '"' << c.text << '"';
}

}  // namespace
