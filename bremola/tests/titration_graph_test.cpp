#include "bremola/titration_graph.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace {

struct GraphScreen {
  pc::Machine machine{pc::Profile{}, pc::Clock::virtualAt(0), std::filesystem::temp_directory_path()};
  pc::Graphics g{machine};
  GraphScreen() { EXPECT_TRUE(g.setMode(6)); }
  int ticks() {
    int n = 0;
    for (int x = 41; x <= 300; ++x) n += machine.video().pixel(x, 117) != 0;
    return n;
  }
};

// The volume ticks are counted in single precision: for 49.9 ml the tenth sum passes 49.9 and
// the last tick is missed; 2.1 ml likewise; 50 ml has all ten.
TEST(TitrationGraph, VolumeTicksAccumulateInSinglePrecision) {
  struct Case {
    float vb;
    int ticks;
  } cases[] = {{50, 10}, {49.9f, 9}, {2.1f, 9}, {30, 10}};
  for (const auto& c : cases) {
    GraphScreen s;
    bremola::drawAxes(s.g, bremola::Titration::Strong, {25, 0.1f, 0, c.vb, 0.1f}, 1);
    EXPECT_EQ(s.ticks(), c.ticks) << c.vb;
  }
}

// Fourteen pH ticks, 8 pixels apart, each with its number at text row 15 - i, column 1.
TEST(TitrationGraph, PhScaleFromOneToFourteen) {
  GraphScreen s;
  bremola::drawAxes(s.g, bremola::Titration::Strong, {25, 0.1f, 0, 50, 0.1f}, 1);
  for (int i = 1; i <= 14; ++i) {
    for (int x = 35; x < 40; ++x) EXPECT_NE(s.machine.video().pixel(x, 115 - 8 * i), 0) << "tick " << i << " at " << x;
    EXPECT_EQ(s.machine.video().pixel(35, 115 - 8 * i + 4), 0) << "between ticks " << i;
    std::string label;
    for (int col = 0; col < 3; ++col) label += static_cast<char>(s.machine.video().cell(14 - i, col).ch);
    EXPECT_EQ(label, " " + std::to_string(i) + (i < 10 ? " " : "")) << "label " << i;
  }
}

}  // namespace
