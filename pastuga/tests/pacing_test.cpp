#include <gtest/gtest.h>

#include <vector>

#include "pastuga/kick.hpp"
#include "pastuga/play.hpp"
#include "pastuga/screen_layout.hpp"
#include "pastuga/tests/game_fixture.hpp"

namespace {

using pastuga_test::GameScreen;

// The machine times at which the frames of a game begin, until `frames` have begun.
std::vector<double> frameStarts(GameScreen& s, int frames) {
  std::vector<double> starts;
  s.game.frameStarted = [&] {
    starts.push_back(s.machine.clock().elapsed());
    if (static_cast<int>(starts.size()) == 3) s.pressExtended(pc::keys::kRight);
    if (static_cast<int>(starts.size()) == frames) s.press('f');
  };
  EXPECT_EQ(pastuga::startGame(s.game), pastuga::GameEnd::Quit);
  return starts;
}

TEST(Pacing, FramesFollowTheSpeedSettingExactlyOnTheVirtualClock) {
  for (auto [setting, period] : {std::pair{1, 0.040}, {2, 0.0515}, {10, 0.1435}}) {
    GameScreen s;
    s.game.speedSetting = setting;
    std::vector<double> starts = frameStarts(s, 60);
    ASSERT_EQ(starts.size(), 60u);
    for (size_t i = 1; i < starts.size(); ++i) ASSERT_NEAR(starts[i] - starts[i - 1], period, 1e-9) << setting << " frame " << i;
    // He walked in every frame from the fourth: 57 steps of 5 from 160, to 285 and on from 10.
    EXPECT_EQ(s.game.viewOffset, 310);
    EXPECT_EQ(s.game.manX, 170);
  }
}

TEST(Pacing, SoundsNeverHoldUpAFrame) {
  GameScreen s;
  s.game.soundOn = 1;
  s.startLevel(1);
  s.game.viewOffset = 0;
  s.onlyEgg(1, 100, 1);
  s.game.manX = 75;
  s.game.manState = 1;
  s.game.walkDir = 1;
  s.press(' ');
  for (int frame = 0; frame < 4; ++frame) {
    double before = s.machine.clock().elapsed();
    s.frames(1);
    EXPECT_LE(s.machine.clock().elapsed() - before, 0.001 + 1e-9) << "at most the key poll's yield, frame " << frame;
  }
  // The kick tune's four notes, then a roll tone a frame, before its count goes down.
  std::vector<double> hz;
  for (const pc::SoundEvent& e : s.machine.speaker().history()) hz.push_back(e.hz);
  ASSERT_EQ(hz.size(), 8u);
  EXPECT_EQ(std::vector<double>(hz.begin() + 4, hz.end()), (std::vector<double>{540, 530, 520, 510}));
}

TEST(Pacing, WithTheSoundOffNothingSounds) {
  GameScreen s;
  s.startLevel(1);
  s.onlyEgg(1, 100, 1);
  s.game.egg(1).eggState = 3;  // broken: this kick destroys it, with the thud
  pastuga::redrawView(s.game);
  s.game.manX = 75;
  s.game.manState = 1;
  s.game.walkDir = 1;
  s.press(' ');
  s.frames(6);
  s.game.energy = 0;
  pastuga::endOfLoop(s.game);
  EXPECT_EQ(s.game.egg(1).eggState, 4);
  EXPECT_TRUE(s.machine.speaker().history().empty());
}

}  // namespace
