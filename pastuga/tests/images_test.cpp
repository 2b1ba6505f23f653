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
      {"dot2", &im.dot2, 1, 1},
      {"dot3", &im.dot3, 1, 1},
      {"eggWhole", &im.eggWhole, 11, 17},
      {"eggCracked", &im.eggCracked, 11, 17},
      {"eggBroken", &im.eggBroken, 11, 17},
      {"bubbleImage", &im.bubbleImage, 21, 20},
      {"walkerImageA", &im.walkerImageA, 26, 36},
      {"walkerImageB", &im.walkerImageB, 26, 36},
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

  // All of them side by side, for a person to look at.
  int x = 4;
  for (const Expected& e : all) {
    const int row = x / 300;
    s.game.g.put(*e.image, x % 300, 10 + 45 * row);
    x += e.image->width + 6;
  }
  s.picture("images");
}

}  // namespace

namespace {

TEST(Images, PuttingAnyImageTwiceRestoresThePlayScreen) {
  GameScreen s;
  s.startLevel(1);
  const pastuga::Images& im = s.game.images;
  std::vector<const pc::Image*> all = {&im.dot2,      &im.dot3,        &im.eggWhole,     &im.eggCracked,
                                       &im.eggBroken, &im.bubbleImage, &im.walkerImageA, &im.walkerImageB};
  for (int i = 1; i <= 9; ++i) all.push_back(&im.man[static_cast<size_t>(i)]);
  for (int i = 1; i <= 5; ++i) all.push_back(&im.walkerFade[static_cast<size_t>(i)]);
  const auto before = s.machine.video().framebuffer();
  // Over a floor line, the passage at x 100 in the line at y 45, a wall, an egg, the frame, the map.
  for (const pc::Image* image : all)
    for (auto [x, y] : {std::pair{40, 30}, {110, 35}, {95, 80}, {300, 120}, {2, 140}, {150, 150}}) {
      s.game.g.put(*image, x, y);
      s.game.g.put(*image, x, y);
      ASSERT_EQ(s.machine.video().framebuffer(), before) << image->width << "x" << image->height << " at " << x << "," << y;
    }
}

TEST(Images, WalkerFade1IsWalkerBWithoutItsTopThreeRows) {
  GameScreen s;
  const pc::Image& fade = s.game.images.walkerFade[1];
  const pc::Image& b = s.game.images.walkerImageB;
  ASSERT_EQ(fade.height, b.height - 3);
  // Its first row is the blanked row y 8; below it, row r shows what walker B shows at row r + 3.
  for (int x = 0; x < fade.width; ++x) EXPECT_EQ(fade.at(x, 0), 0);
  for (int y = 1; y < fade.height; ++y)
    for (int x = 0; x < fade.width; ++x) ASSERT_EQ(fade.at(x, y), b.at(x, y + 3)) << x << "," << y;
  // Each later phase shows less, from the top down, until the shoes are left.
  int previous = 26 * 36;
  for (int i = 2; i <= 5; ++i) {
    const pc::Image& f = s.game.images.walkerFade[static_cast<size_t>(i)];
    int lit = litPixels(f);
    EXPECT_LT(lit, previous) << i;
    previous = lit;
    EXPECT_EQ(f.at(5, 32), b.at(5, 32)) << "the shoes stay";
  }
}

}  // namespace
