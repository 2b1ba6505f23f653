#include <gtest/gtest.h>

#include "pastuga/tests/game_fixture.hpp"

namespace {

using pastuga_test::GameScreen;

int litPixels(const pc::Image& image) {
  int n = 0;
  for (uint8_t p : image.pixels) n += p != 0;
  return n;
}

TEST(Images, AllTwentyTwoHaveTheirSizesAndContent) {
  GameScreen s;
  const pastuga::Images& im = s.game.images;
  struct Expected {
    const char* name;
    const pc::Image* image;
    int width, height;
  };
  std::vector<Expected> all = {
      {"dot2", &im.dot2, 1, 1},           {"dot3", &im.dot3, 1, 1},
      {"eggWhole", &im.eggWhole, 11, 17}, {"eggCracked", &im.eggCracked, 11, 17},
      {"eggBroken", &im.eggBroken, 11, 17}, {"bubbleImage", &im.bubbleImage, 21, 20},
      {"walkerImageA", &im.walkerImageA, 26, 36}, {"walkerImageB", &im.walkerImageB, 26, 36},
      {"walkerFade1", &im.walkerFade[1], 26, 33},
  };
  for (int i = 1; i <= 9; ++i) all.push_back({"manImage", &im.man[static_cast<size_t>(i)], 20, 24});
  for (int i = 2; i <= 5; ++i) all.push_back({"walkerFade", &im.walkerFade[static_cast<size_t>(i)], 26, 36});
  ASSERT_EQ(all.size(), 22u);
  for (const Expected& e : all) {
    EXPECT_EQ(e.image->width, e.width) << e.name;
    EXPECT_EQ(e.image->height, e.height) << e.name;
    EXPECT_GT(litPixels(*e.image), 0) << e.name;
  }
  EXPECT_EQ(im.dot2.at(0, 0), 2);
  EXPECT_EQ(im.dot3.at(0, 0), 3);
  // Creating them leaves the screen clear.
  EXPECT_EQ(s.count(0, 0, 0, 319, 199), 320 * 200);
}

}  // namespace
