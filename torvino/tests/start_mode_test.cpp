// The video mode torvino finds at start: the mode it switches to and the colour set it takes.
#include <gtest/gtest.h>

#include <optional>

#include "torvino/video_mode.hpp"

namespace {

TEST(StartMode, TableOfModes) {
  using torvino::ColourSet;
  struct Case {
    int mode;
    std::optional<int> to;
    ColourSet set;
  };
  for (Case c : {Case{7, {}, ColourSet::Monochrome}, Case{15, 7, ColourSet::Monochrome}, Case{8, 3, ColourSet::Colour},
                 Case{14, 3, ColourSet::Colour}, Case{1, 3, ColourSet::Colour}, Case{3, 3, ColourSet::Colour},
                 Case{4, 3, ColourSet::Colour}, Case{0, 2, ColourSet::Monochrome}, Case{2, 2, ColourSet::Monochrome},
                 Case{5, 2, ColourSet::Monochrome}, Case{6, 2, ColourSet::Monochrome}}) {
    auto start = torvino::startModeFor(c.mode);
    EXPECT_EQ(start.switchTo, c.to) << c.mode;
    EXPECT_EQ(start.colours, c.set) << c.mode;
  }
}

}  // namespace
