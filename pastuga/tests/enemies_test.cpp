/*
 * Checks how the bubbles, the walker and the bonus sign behave, what a touch costs the man, and
 * that what they draw is taken off again. The tests set a level up through the fixture, overwrite
 * positions in the game's state and then step it, either by whole frames or by calling
 * moveBubbles, moveWalker and updateBonus directly so that nothing else moves in between. Results
 * are read from that state, the pixels, the text cells and the speaker's history. Enemy positions
 * are written after startLevel, because the set-up puts the enemies back at their starting places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pastuga/bonus_letter.hpp"
#include "pastuga/bubbles.hpp"
#include "pastuga/play.hpp"
#include "pastuga/screen_layout.hpp"
#include "pastuga/tests/game_fixture.hpp"
#include "pastuga/walker.hpp"

namespace {

using pastuga_test::GameScreen;

// The play area's pixels, inside the frame.
std::vector<int> playArea(const GameScreen& s) {
  std::vector<int> pixels;
  for (int y = 5; y <= 134; ++y)
    for (int x = 6; x <= 313; ++x) pixels.push_back(s.at(x, y));
  return pixels;
}

std::vector<double> tones(const GameScreen& s) {
  std::vector<double> hz;
  for (const pc::SoundEvent& e : s.machine.speaker().history()) hz.push_back(e.hz);
  return hz;
}

TEST(Enemies, EachLevelHasItsCastAndTheDemonstrationAll) {
  struct Case {
    int level, demo;
    std::array<int, 3> bubbles;
    int walker;
  };
  for (const Case& c : {Case{1, 0, {1, 0, 1}, 0}, Case{2, 0, {0, 0, 0}, 1}, Case{3, 0, {1, 1, 1}, 0}, Case{4, 0, {0, 1, 0}, 1},
                        Case{5, 0, {1, 0, 1}, 1}, Case{2, 1, {1, 1, 1}, 1}}) {
    GameScreen s;
    // The demonstration flag is set before the set-up, which picks the cast by it: level 2 has the
    // walker alone in a game, but three bubbles and the walker in the demonstration.
    s.game.demoMode = c.demo;
    s.startLevel(c.level);
    for (size_t b = 0; b < 3; ++b)
      EXPECT_EQ(s.game.enemies.bubbles[b].bubbleActive, c.bubbles[b]) << c.level << " bubble " << b + 1;
    EXPECT_EQ(s.game.enemies.walkerActive, c.walker) << c.level;
  }
}

TEST(Enemies, InLevelTwoOnlyTheWalkerMoves) {
  GameScreen s;
  s.startLevel(2);
  EXPECT_TRUE(s.frames(10));
  for (int b = 0; b < 3; ++b) EXPECT_EQ(s.game.enemies.bubbles[static_cast<size_t>(b)].bubbleX, 400 * (b + 1) - 300);
  EXPECT_EQ(s.game.enemies.walkerX, 50 + 10 * 4);
}

TEST(Bubbles, RestartAtEveryLevelAtTheRoundsSpeed) {
  GameScreen s;
  s.game.demoMode = 1;
  // A bubble's step is 4 plus speedBonus, here 12, and bubble 2 sets off to the left: 100 + 12,
  // 500 - 12 and 900 + 12.
  s.game.speedBonus = 8;
  s.startLevel(1);
  EXPECT_TRUE(s.frames(1));
  const auto& b = s.game.enemies.bubbles;
  EXPECT_EQ(b[0].bubbleX, 112);
  EXPECT_EQ(b[1].bubbleX, 488);
  EXPECT_EQ(b[2].bubbleX, 912);
  EXPECT_EQ(b[0].bubbleY, 27 - 3) << "the hop begins at the table's first step";

  GameScreen next;
  next.startLevel(3);
  next.frames(40);
  next.game.speedBonus = 1.5f;  // a second round
  next.startLevel(1);
  const auto& n = next.game.enemies.bubbles;
  EXPECT_EQ(n[0].bubbleX, 100);
  EXPECT_EQ(n[1].bubbleX, 500);
  EXPECT_EQ(n[2].bubbleX, 900);
  EXPECT_EQ(n[0].bubbleSpeed, 5.5f);
  EXPECT_EQ(n[1].bubbleSpeed, -5.5f);
  EXPECT_EQ(n[2].bubbleY, 117);
}

// Bubble 1's x as each frame of a game begun by startGame starts; "f" ends it after `frames`.
std::vector<float> bubbleOnePath(int demoMode, int frames) {
  GameScreen s;
  std::vector<float> xs;
  s.game.demoMode = demoMode;
  s.game.idlePasses = 1;
  s.game.speedBonus = 3;  // whatever the last game left
  // The callback runs before the frame moves anything, so the first value is the starting 100 and
  // n values show n - 1 steps. The key it pushes on the last one is what lets startGame return.
  s.game.frameStarted = [&] {
    xs.push_back(s.game.enemies.bubbles[0].bubbleX);
    if (static_cast<int>(xs.size()) == frames) s.press('f');
  };
  pastuga::startGame(s.game);
  return xs;
}

// speedBonus was 3 beforehand, which would give steps of 7; steps of 5 and 12 show that startGame
// sets it anew for a game and for the demonstration.
TEST(Bubbles, AGameStartsThemAtFiveAFrameTheDemonstrationAtTwelve) {
  EXPECT_EQ(bubbleOnePath(0, 4), (std::vector<float>{100, 105, 110, 115}));
  EXPECT_EQ(bubbleOnePath(1, 4), (std::vector<float>{100, 112, 124, 136}));
}

TEST(Bubbles, HopNinePixelsRoundTheirBaseAndBounceAtTheWorldsEnds) {
  GameScreen s;
  s.startLevel(3);
  pastuga::Bubble& top = s.game.enemies.bubbles[0];
  std::vector<float> ys;
  // From the base 27 the first three calls rise by 3, 2 and 1; after a call at rest the bubble
  // comes down by 1, 2 and 3, and then stays at 27 for two calls.
  for (int i = 0; i < 9; ++i) {
    pastuga::moveBubbles(s.game);
    ys.push_back(top.bubbleY);
  }
  EXPECT_EQ(ys, (std::vector<float>{24, 22, 21, 21, 22, 24, 27, 27, 27}));
  top.bubbleX = 1228;
  pastuga::moveBubbles(s.game);
  EXPECT_EQ(top.bubbleX, 1233);
  EXPECT_EQ(top.bubbleSpeed, -5);
  pastuga::moveBubbles(s.game);
  EXPECT_EQ(top.bubbleX, 1228) << "no wrap round";
}

TEST(Bubbles, ABubbleLeavingTheViewGoesAtOnceAndLeavesNothing) {
  GameScreen s;
  s.startLevel(1);
  pastuga::Bubble& top = s.game.enemies.bubbles[0];
  top.bubbleX = 275;  // in view, not yet drawn
  // Taken before the bubble is drawn, so the comparison at the end fails if the call that finds it
  // out of view leaves a pixel of its last image at 290.
  auto empty = playArea(s);
  std::vector<int> drawn;
  for (int i = 0; i < 4; ++i) {
    pastuga::moveBubbles(s.game);
    drawn.push_back(top.bubbleDrawn);
  }
  EXPECT_EQ(drawn, (std::vector<int>{1, 1, 1, 0})) << "at 280, 285, 290 drawn, at 295 gone";
  // The bottom bubble, far off in another view, is never drawn here.
  EXPECT_EQ(s.game.enemies.bubbles[2].bubbleDrawn, 0);
  EXPECT_EQ(playArea(s), empty);
}

// The man stands in the middle of the first view; bubble 2 and the walker come up to him.
struct Touch {
  float bubbleX, walkerX, manX;
  float energy;
  int barEnd;  // its last column still drawn
};

// Level 4 puts bubble 2 and the walker on the middle floor with the man. One touch leaves 48 of
// his 50, both leave 46, and in the last row he is absent, so enemies at the same places cost
// nothing.
TEST(Energy, EachTouchingEnemyCostsTwoWithTheHitToneAndTheBarShorter) {
  for (const Touch& t : {Touch{170, 600, 160, 48, 295}, Touch{600, 150, 160, 48, 295}, Touch{170, 150, 160, 46, 293},
                         Touch{170, 150, -1000, 50, 296}}) {
    GameScreen s;
    s.game.soundOn = 1;
    s.startLevel(4);
    s.game.enemies.bubbles[1].bubbleX = t.bubbleX;
    s.game.enemies.walkerX = t.walkerX;
    s.game.manX = t.manX;
    if (t.manX < 0) s.game.manState = 20;
    pastuga::moveBubbles(s.game);
    pastuga::moveWalker(s.game);
    EXPECT_EQ(s.game.energy, t.energy) << t.bubbleX << " " << t.walkerX << " " << t.manX;
    std::vector<double> expected;
    // The pitch follows the energy after the loss: 292 for 48, then 284 for 46. For 50 the loop
    // adds nothing, so silence is expected.
    for (float e = 48; e >= t.energy; e -= 2) expected.push_back(e * 4 + 100);
    EXPECT_EQ(tones(s), expected);
    EXPECT_EQ(s.at(t.barEnd, 183), 2);
    for (int x = t.barEnd + 1; x <= 297; ++x) EXPECT_EQ(s.at(x, 183), 0) << x;
  }
}

TEST(Energy, SoundOffTouchesSilently) {
  GameScreen s;
  s.startLevel(4);
  s.game.enemies.bubbles[1].bubbleX = 170;
  pastuga::moveBubbles(s.game);
  EXPECT_EQ(s.game.energy, 48);
  EXPECT_TRUE(s.machine.speaker().history().empty());
}

// The floor the walker goes to when it comes level with the man.
TEST(Walker, ChangesFloorTowardsTheManAndNeverOffTheWorld) {
  struct Case {
    float walkerY, manY;
    int mode;
  };
  // The walker's y is 10 less than the man's on the same floor: 11, 56 and 101 against 21, 66 and
  // 111. Mode 2 goes down and 1 goes up. From the top or bottom floor there is one way to go,
  // wherever the man is; from the middle it goes towards him.
  for (const Case& c : {Case{11, 21, 2}, Case{11, 66, 2}, Case{11, 111, 2}, Case{101, 111, 1}, Case{101, 21, 1}, Case{56, 111, 2},
                        Case{56, 21, 1}}) {
    GameScreen s;
    s.startLevel(2);
    s.game.enemies.walkerY = c.walkerY;
    s.game.enemies.walkerX = 150;
    s.game.manY = c.manY;
    // The step from 150 to 154 brings it within 6 of the man at 160, close enough to change floor.
    pastuga::moveWalker(s.game);
    EXPECT_EQ(s.game.enemies.walkerMode, c.mode) << c.walkerY << " " << c.manY;
  }
}

TEST(Walker, FadesTwelveFramesThenStandsOnTheNewFloorFacingTheMan) {
  GameScreen s;
  s.startLevel(2);
  s.game.manY = 111;
  s.game.manX = 100;
  pastuga::Enemies& e = s.game.enemies;
  e.walkerX = 80;
  auto empty = playArea(s);
  pastuga::moveWalker(s.game);  // 84: in view, drawn, 16 from him
  EXPECT_EQ(e.walkerMode, 3);
  EXPECT_NE(playArea(s), empty);
  pastuga::moveWalker(s.game);  // 88: level with him, taken off at once
  EXPECT_EQ(e.walkerMode, 2);
  EXPECT_EQ(playArea(s), empty);
  std::vector<int> phases;
  // walkerFade grows by a half in each call, so a whole phase lasts two calls and the twelfth call
  // reaches 6. In that call the walker moves down a floor, from 56 to 101.
  for (int i = 0; i < 12; ++i) {
    pastuga::moveWalker(s.game);
    phases.push_back(static_cast<int>(std::floor(e.walkerFade)));
    if (i < 11) {
      EXPECT_EQ(e.walkerY, 56);
    }
  }
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}));
  EXPECT_EQ(e.walkerY, 101);
  EXPECT_EQ(e.walkerMode, 3) << "the man is to its right";
  EXPECT_EQ(playArea(s), empty) << "every fade image was taken off again";
  pastuga::moveWalker(s.game);
  EXPECT_EQ(e.walkerX, 92);
  EXPECT_EQ(e.walkerVisible, 1);
}

TEST(Walker, AnAbsentManNeverMakesItChangeFloor) {
  GameScreen s;
  s.game.demoMode = 1;
  s.startLevel(1);
  // 700 steps of 4 make 2800 pixels, more than two rounds of the world, so a mistaken meeting with
  // the absent man would show at some step.
  for (int i = 0; i < 700; ++i) {
    pastuga::moveWalker(s.game);
    ASSERT_EQ(s.game.enemies.walkerMode, 3) << i;
  }
  EXPECT_EQ(s.game.enemies.walkerY, 56);
  EXPECT_EQ(s.game.energy, 50);
}

TEST(Walker, LeavingTheViewGoesAtOnceAndWrapsRoundTheWorld) {
  GameScreen s;
  s.game.manState = 20;
  s.game.manX = -1000;
  s.startLevel(2);
  s.game.manX = -1000;
  pastuga::Enemies& e = s.game.enemies;
  e.walkerX = 278;
  auto empty = playArea(s);
  std::vector<int> visible;
  for (int i = 0; i < 3; ++i) {
    pastuga::moveWalker(s.game);
    visible.push_back(e.walkerVisible);
  }
  EXPECT_EQ(visible, (std::vector<int>{1, 1, 0})) << "at 282, 286 drawn, at 290 gone";
  EXPECT_EQ(playArea(s), empty);
  // 1218 + 4 is past the right end and lands on 10; in mode 4, to the left, 10 - 4 is past the
  // other end and lands on 1200.
  e.walkerX = 1218;
  pastuga::moveWalker(s.game);
  EXPECT_EQ(e.walkerX, 10);
  e.walkerMode = 4;
  pastuga::moveWalker(s.game);
  EXPECT_EQ(e.walkerX, 1200);
}

// The man stands at the sign of the second view with a letter on show.
void atTheSign(GameScreen& s, int letter, std::array<bool, 4> marks) {
  s.game.soundOn = 1;
  s.startLevel(1);
  // The bonus fields are set after the set-up, so that it cannot replace them, and before
  // showView, whose redraw puts the sign on the screen while bonusShown is 1.
  s.game.letters = marks;
  s.game.enemies.bonusShown = 1;
  s.game.enemies.bonusLetter = letter;
  s.game.enemies.bonusTimer = 100;
  s.showView(310);
  s.game.manFrame = 7;
  s.placeMan(150);
}

TEST(Bonus, ALetterAlreadyMarkedGivesOnly1500) {
  GameScreen s;
  atTheSign(s, 2, {false, true, false, false});
  EXPECT_EQ(s.at(143, 70), 1) << "the sign's ring";
  pastuga::updateBonus(s.game);
  EXPECT_EQ(s.game.score, 1500);
  EXPECT_EQ(s.text(21, 2, 7), "0001500");
  EXPECT_EQ(s.game.letters, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(s.game.lives, 3);
  EXPECT_EQ(s.game.enemies.bonusShown, 0);
  EXPECT_EQ(s.game.enemies.bonusTimer, 200);
  EXPECT_EQ(s.at(143, 70), 0) << "the sign is gone";
  EXPECT_EQ(s.text(9, 21, 1), " ");
  EXPECT_FALSE(tones(s).empty()) << "the bonus tune";
}

TEST(Bonus, TheFourthDifferentLetterGivesALifeAndEmptiesTheMarks) {
  GameScreen s;
  atTheSign(s, 4, {true, true, true, false});
  pastuga::updateBonus(s.game);
  EXPECT_EQ(s.game.lives, 4);
  EXPECT_EQ(s.game.letters, (std::array<bool, 4>{}));
  EXPECT_EQ(s.text(20, 32, 4), "    ");
  EXPECT_EQ(s.text(24, 4, 3), " 4 ");

  GameScreen first;
  atTheSign(first, 3, {});
  pastuga::updateBonus(first.game);
  EXPECT_EQ(first.text(20, 32, 4), "  T ");
  EXPECT_EQ(first.game.lives, 3);
}

TEST(Bonus, ShowsAfter200FramesForFiveHundredAndOnlyInTheSecondViewIsTaken) {
  GameScreen s;
  s.startLevel(1);
  pastuga::Enemies& e = s.game.enemies;
  s.game.manY = 66;
  s.game.manX = 150;  // where the sign would be, but in the first view
  // The calls are counted to the exact edge: the 200th shows the sign, and the 500th after that
  // takes it away and starts a new wait of 200.
  for (int i = 0; i < 199; ++i) pastuga::updateBonus(s.game);
  EXPECT_EQ(e.bonusShown, 0);
  pastuga::updateBonus(s.game);
  EXPECT_EQ(e.bonusShown, 1);
  EXPECT_GE(e.bonusLetter, 1);
  EXPECT_LE(e.bonusLetter, 4);
  for (int i = 0; i < 499; ++i) pastuga::updateBonus(s.game);
  EXPECT_EQ(e.bonusShown, 1);
  EXPECT_EQ(s.game.score, 0);
  pastuga::updateBonus(s.game);
  EXPECT_EQ(e.bonusShown, 0);
  EXPECT_EQ(e.bonusTimer, 200);
  EXPECT_EQ(s.at(550.0f * 108 / 1240 + 99, 80.0f * 4 / 15 + 150), 0) << "the marker is off the map";
}

}  // namespace
