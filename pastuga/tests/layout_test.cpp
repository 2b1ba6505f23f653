#include <gtest/gtest.h>

#include "pastuga/screen_layout.hpp"
#include "pastuga/tests/game_fixture.hpp"

namespace {

using pastuga_test::GameScreen;

TEST(Layout, PlayScreenOfLevelOne) {
  GameScreen s;
  s.startLevel(1);
  s.picture("level1");
  // The frame: filled between its outlines in colour 1; the play area inside.
  EXPECT_EQ(s.at(0, 0), 1);
  EXPECT_EQ(s.at(2, 2), 1);
  EXPECT_EQ(s.at(319, 145), 1);
  EXPECT_EQ(s.at(160, 20), 0);
  // Floor lines in colour 3, the passages of level 1 in view 0 in colour 2 (line y 45 at 100, line y 90 at 200).
  for (int y : {45, 49, 90, 135, 139}) EXPECT_EQ(s.at(20, y), 3) << y;
  EXPECT_EQ(s.count(2, 100, 45, 150, 49), 51 * 5);
  EXPECT_EQ(s.count(2, 200, 90, 250, 94), 51 * 5);
  // No walls of level 1 in view 0 (they are at 450, 700 and 980).
  EXPECT_EQ(s.count(3, 6, 50, 313, 89), 0);
  // The map panel, its floor lines with their passage gaps, the view box.
  EXPECT_EQ(s.at(102, 146), 2);
  EXPECT_EQ(s.at(110, 161), 3);
  EXPECT_EQ(s.at(115, 161), 0) << "the gap of the passage at 100";
  EXPECT_EQ(s.at(106, 151), 1);
  EXPECT_EQ(s.at(133, 186), 1) << "the view box ends at 310 on the map";
  // Status texts.
  EXPECT_EQ(s.text(20, 3, 6), "Punti:");
  EXPECT_EQ(s.text(21, 1, 9), " 0000000 ");
  EXPECT_EQ(s.text(23, 3, 5), "Vite:");
  EXPECT_EQ(s.text(24, 4, 3), " 3 ");
  EXPECT_EQ(s.text(22, 32, 7), "Energie");
  EXPECT_EQ(s.text(9, 18, 9), "         ") << "the level's title is gone once the view is drawn";
  // The letters box and the energy bar of 49 pixels, x 248 to 296.
  EXPECT_EQ(s.at(246, 150), 1);
  for (int y = 180; y <= 187; ++y) EXPECT_EQ(s.count(2, 240, y, 319, y), 49) << y;
  EXPECT_EQ(s.at(248, 183), 2);
  EXPECT_EQ(s.at(296, 183), 2);
  EXPECT_EQ(s.at(297, 183), 0);
}

TEST(Layout, TheSideBandsMendTheFrameWhereAnEggAtTheViewsEdgeTouchesIt) {
  GameScreen s;
  s.startLevel(1);
  for (pastuga::Egg& e : s.game.eggs) e = {0, 29, 4};
  s.game.egg(1) = {621, 29, 1};  // screen x 1 to 11
  s.game.egg(2) = {928, 29, 1};  // screen x 308 to 318
  s.showView(620);
  EXPECT_GT(s.count(3, 6, 29, 12, 45), 0) << "the egg on the left is drawn";
  EXPECT_GT(s.count(3, 300, 29, 313, 45), 0) << "the egg on the right is drawn";
  EXPECT_EQ(s.count(1, 0, 29, 5, 45), 6 * 17);
  EXPECT_EQ(s.count(1, 314, 29, 319, 45), 6 * 17);
}

TEST(Layout, ShowScorePadsWithTheZerosOfTheField) {
  GameScreen s;
  s.startLevel(1);
  for (auto [score, shown] : {std::pair{0.0f, "0000000"}, {1500.0f, "0001500"}, {2000.0f, "0002000"}, {1234500.0f, "1234500"}}) {
    s.game.score = score;
    pastuga::showScore(s.game);
    EXPECT_EQ(s.text(21, 2, 7), shown);
  }
  EXPECT_EQ(s.game.g.text().row(), 22) << "the line is ended";
}

TEST(Layout, LevelFourHasNoWallsOnTheTopFloorOnScreenOrMap) {
  for (auto [level, topWalls] : {std::pair{4, false}, {1, true}}) {
    GameScreen s;
    s.startLevel(level);
    for (pastuga::Egg& e : s.game.eggs) e = {0, 29, 4};
    int onScreen = 0;
    for (float view : {0.0f, 310.0f, 620.0f, 930.0f}) {
      s.showView(view);
      onScreen += s.count(3, 6, 5, 313, 44);
    }
    int onMap = s.count(3, 106, 151, 214, 160);
    EXPECT_EQ(onScreen > 0, topWalls) << level;
    EXPECT_EQ(onMap > 0, topWalls) << level;
  }
}

}  // namespace
