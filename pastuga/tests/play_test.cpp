/*
 * Checks the rules of play: where eggs may lie, how the man walks, climbs and kicks, how a kicked
 * egg slides and scores, and how frames, lives, levels and the demonstration end. A test usually
 * sets a level up, clears the floor with onlyEgg, writes the man's place and state, pushes a key
 * and plays a known number of frames. Those numbers matter, because the frame that reads a key and
 * the frames that act on it are counted apart. Results come from the game's state and from the
 * screen itself, where passages are colour 2 and walls colour 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pastuga/kick.hpp"
#include "pastuga/play.hpp"
#include "pastuga/screen_layout.hpp"
#include "pastuga/tests/game_fixture.hpp"

namespace {

using pastuga_test::GameScreen;
namespace keys = pc::keys;

// The passages of the five levels, both floor lines together.
const std::vector<std::vector<float>> kPassages = {
    {100, 450, 800, 1100, 200, 700, 1100},
    {50, 200, 350, 500, 650, 950, 1150, 50, 200, 350, 500, 650, 800, 950, 1150},
    {100, 500, 730, 950, 1150, 200, 350, 730, 950, 1150},
    {100, 750, 100, 450, 750, 1050},
    {200, 500, 700, 1000, 1100, 100, 400, 500, 850, 1000, 1150},
};

TEST(Level, ListsAreReadWithTheirEndMarkAndZerosBehind) {
  pastuga::LevelData d = pastuga::readLevelData();
  pastuga::LevelList first{100, 450, 800, 1100, -1};
  pastuga::LevelList empty{-1};
  EXPECT_EQ(d.passages(1)[0], first);
  EXPECT_EQ(d.walls(4)[0], empty);
  EXPECT_EQ(d.walls(5)[2], (pastuga::LevelList{700, -1}));
  EXPECT_EQ(d.passages(2)[1], (pastuga::LevelList{50, 200, 350, 500, 650, 800, 950, 1150, -1}));
}

TEST(Level, EggsKeepTheirPlacesAndEveryRule) {
  for (int level = 1; level <= 5; ++level) {
    GameScreen s;
    s.startLevel(level);
    auto first = s.game.eggs;
    // Another level is set up in between, with 5 followed by 1, so equal places afterwards show
    // that a level's eggs do not depend on what was set up before.
    s.startLevel(level % 5 + 1);
    s.startLevel(level);
    for (int slot = 1; slot <= 10; ++slot) {
      const pastuga::Egg& e = s.game.egg(slot);
      EXPECT_EQ(e.eggX, first[static_cast<size_t>(slot - 1)].eggX) << level << " " << slot;
      EXPECT_EQ(e.eggY, first[static_cast<size_t>(slot - 1)].eggY);
      EXPECT_EQ(e.eggState, 1);
      EXPECT_GE(e.eggX, 50);
      EXPECT_LT(e.eggX, 1220);
      EXPECT_EQ(e.eggX, std::floor(e.eggX));
      EXPECT_TRUE(e.eggY == 29 || e.eggY == 74 || e.eggY == 119) << e.eggY;
      // An egg must clear the passages of both floor lines, whatever floor it lies on: a passage
      // at 100 rules out x 81 to 149.
      for (float p : kPassages[static_cast<size_t>(level - 1)])
        EXPECT_FALSE(p + 50 > e.eggX && p < e.eggX + 20) << "level " << level << " egg at " << e.eggX << " passage " << p;
      for (int other = 1; other < slot; ++other)
        if (s.game.egg(other).eggY == e.eggY) {
          EXPECT_GE(std::fabs(s.game.egg(other).eggX - e.eggX), 30) << level;
        }
    }
    EXPECT_EQ(s.game.eggsLeft, 10);
  }
}

// The integer parts of manFrame over frames of walking.
std::vector<int> walk(GameScreen& s, uint8_t arrow, int frames) {
  // One frame passes before the key, and the frame that reads the arrow starts the walk without a
  // step. The steps of 5 begin with the first frame of the loop.
  s.frames(1);
  s.pressExtended(arrow);
  s.frames(1);
  std::vector<int> images;
  for (int i = 0; i < frames; ++i) {
    float x = s.game.manX;
    s.frames(1);
    EXPECT_EQ(std::fabs(s.game.manX - x), 5);
    images.push_back(static_cast<int>(std::floor(s.game.manFrame)));
  }
  return images;
}

TEST(Man, WalksFivePixelsAFrameWithTheAnimationCycle) {
  GameScreen right;
  right.startLevel(1);
  right.onlyEgg(1, 1000, 0);
  // Images 4 to 6 serve the walk to the right and 1 to 3 the walk to the left; the list for the
  // left is this one less 3 throughout.
  EXPECT_EQ(walk(right, keys::kRight, 13), (std::vector<int>{5, 4, 4, 6, 6, 5, 5, 4, 6, 6, 5, 5, 4}));
  EXPECT_EQ(right.game.manX, 160 + 5 * 13);
  // He is on the screen where he stands, in the image of his frame.
  pc::Image shown = right.game.g.capture(right.game.manX, 66, right.game.manX + 19, 89);
  // At x 225 to 244 and y 66 to 89 he stands over black, just above the floor line at 90, so the
  // exclusive-or leaves his image unchanged on the screen.
  EXPECT_EQ(shown.pixels, right.manImage().pixels);

  GameScreen left;
  left.startLevel(1);
  left.onlyEgg(1, 1000, 0);
  EXPECT_EQ(walk(left, keys::kLeft, 13), (std::vector<int>{2, 1, 1, 3, 3, 2, 2, 1, 3, 3, 2, 2, 1}));
  // The other arrow stops him.
  left.pressExtended(keys::kRight);
  left.frames(2);
  EXPECT_EQ(left.game.manState, 0);
  EXPECT_EQ(left.game.manFrame, 7);
  EXPECT_EQ(left.game.walkDir, 0);
}

// The step past an edge changes the view and puts him at its other side: 285 becomes 10 and 15
// becomes 290. The views lie 310 apart, and going right from 930 leads to 0, going left from 0 to
// 930.
TEST(Man, PassesIntoTheNextViewAndRoundTheWorld) {
  GameScreen s;
  s.startLevel(1);
  s.placeMan(275);
  s.game.manState = 1;
  s.frames(2);  // 280, then 285: past 280
  EXPECT_EQ(s.game.viewOffset, 310);
  EXPECT_EQ(s.game.manX, 10);
  s.showView(930);
  s.placeMan(275);
  s.frames(2);
  EXPECT_EQ(s.game.viewOffset, 0);
  s.game.manState = 2;
  s.placeMan(25);
  s.frames(2);  // 20, then 15: below 20
  EXPECT_EQ(s.game.viewOffset, 930);
  EXPECT_EQ(s.game.manX, 290);
}

TEST(Man, AWallStopsHim) {
  // Level 1's wall on the middle floor at 980 is at x 50 to 55 of the last view.
  GameScreen s;
  s.startLevel(1);
  s.onlyEgg(1, 50, 0);
  s.showView(930);
  s.game.manX = 100;
  s.game.manState = 2;
  s.frames(20);
  EXPECT_EQ(s.game.manState, 0);
  EXPECT_EQ(s.game.manX, 60) << "the pixel 5 left of him is the wall";
  EXPECT_EQ(s.game.manFrame, 7);
}

// Level 1, view 0: the passage in the line at y 90 runs from x 200 to 250.
void overPassage(GameScreen& s) {
  s.startLevel(1);
  s.onlyEgg(1, 1000, 0);
  s.game.manX = 210;
  s.frames(1);
}

TEST(Man, DownOverAPassageClimbsSixStepsAndClosesIt) {
  GameScreen s;
  overPassage(s);
  s.pressExtended(keys::kDown);
  // The key's frame opens the passage by wiping its colour from the floor line, and the six that
  // follow are the steps, so a whole climb takes seven frames.
  s.frames(1);
  EXPECT_EQ(s.game.manState, 3);
  EXPECT_EQ(s.game.passageX, 200);
  EXPECT_EQ(s.game.passageY, 90);
  EXPECT_EQ(s.count(2, 200, 90, 250, 94), 0) << "opened";
  for (int step = 1; step <= 6; ++step) {
    EXPECT_EQ(s.game.manState, 3) << step;
    s.frames(1);
  }
  EXPECT_EQ(s.game.manState, 0);
  EXPECT_EQ(s.game.manY, 111);
  EXPECT_EQ(s.count(2, 200, 90, 250, 94), 51 * 5) << "closed";
  // And back up through it.
  s.pressExtended(keys::kUp);
  s.frames(7);
  EXPECT_EQ(s.game.manY, 66);
  EXPECT_EQ(s.game.manState, 0);
}

TEST(Man, OffAPassageDownDoesNothing) {
  GameScreen s;
  s.startLevel(1);
  s.game.manX = 180;  // his left foot's pixel is off the passage
  s.frames(1);
  s.pressExtended(keys::kDown);
  s.frames(1);
  EXPECT_EQ(s.game.manState, 0);
  EXPECT_EQ(s.game.manY, 66);
}

TEST(Man, TurningRoundHalfWayEndsOnTheFloorHeLeft) {
  struct Case {
    uint8_t first, turn;
    int turned;
    float floorLeft;
  };
  for (const Case& c : {Case{keys::kDown, keys::kUp, 4, 66}, Case{keys::kUp, keys::kDown, 3, 111}}) {
    // The frame that reads the turn still counts as a step, so after `steps` climbing frames he
    // has steps + 1 to go back: with 4, climbSteps is 5 and five frames bring him home. With 5 the
    // turn would fall in the sixth step, where the climb ends.
    for (int steps = 0; steps <= 4; ++steps) {
      GameScreen s;
      overPassage(s);
      if (c.first == keys::kUp) {  // from the bottom floor, under the passage
        s.pressExtended(keys::kDown);
        s.frames(7);
      }
      s.pressExtended(c.first);
      s.frames(1 + steps);
      s.pressExtended(c.turn);
      s.frames(1);
      EXPECT_EQ(s.game.manState, c.turned) << steps;
      EXPECT_EQ(s.game.climbSteps, steps + 1);
      s.frames(steps + 1);
      EXPECT_EQ(s.game.manState, 0) << steps;
      EXPECT_EQ(s.game.manY, c.floorLeft) << steps;
      EXPECT_EQ(s.count(2, 200, 90, 250, 94), 51 * 5) << "closed again";
    }
  }
}

TEST(Man, UpFromTheMiddleFloorTakesThePassageInTheTopLine) {
  // Level 1, view 0: the passage in the line at y 45 runs from x 100 to 150.
  GameScreen s;
  s.startLevel(1);
  s.onlyEgg(1, 1000, 0);
  s.game.manX = 110;
  s.frames(1);
  s.pressExtended(keys::kUp);
  s.frames(1);
  EXPECT_EQ(s.game.manState, 4);
  EXPECT_EQ(s.game.passageX, 100);
  EXPECT_EQ(s.game.passageY, 45);
  s.frames(6);
  EXPECT_EQ(s.game.manState, 0);
  EXPECT_EQ(s.game.manY, 21);
  EXPECT_EQ(s.count(2, 100, 45, 150, 49), 51 * 5) << "closed";
}

// Level 1, egg 1 alone on the middle floor at world x, the man walking towards it from `manX`.
void facingEgg(GameScreen& s, float view, float eggX, float manX, int walking) {
  s.startLevel(1);
  // The view offset goes in before onlyEgg, which redraws the view from it. For `walking`, 1 is to
  // the right and 2 to the left.
  s.game.viewOffset = view;
  s.onlyEgg(1, eggX, 1);
  s.game.manX = manX;
  s.game.manState = walking;
  s.game.walkDir = walking;
}

TEST(Kick, OnlyWhileWalking) {
  struct Case {
    const char* name;
    int state;
    int flying;
    int kickTimer;
  };
  // The egg at 120 would be in reach of a kick from here, as the walking case at the end proves. A
  // new kick sets kickTimer to 4, so the pose case starts from 2 to tell the old kick from a new
  // one.
  for (const Case& c : {Case{"standing", 0, 0, 0}, Case{"climbing down", 3, 0, 0}, Case{"climbing up", 4, 0, 0},
                        Case{"kick pose", 9, 0, 2}, Case{"absent", 20, 0, 0}, Case{"another egg sliding", 1, 1, 0}}) {
    GameScreen s;
    facingEgg(s, 0, 120, 100, 1);
    s.game.manState = c.state;
    s.game.kickTimer = c.kickTimer;
    s.game.climbSteps = 6;
    s.game.flying = c.flying;
    s.game.flySlot = 2;  // a destroyed egg's last slide
    if (c.state == 20) s.game.manX = -1000;
    s.press(' ');
    s.frames(1);
    EXPECT_EQ(s.game.egg(1).eggState, 1) << c.name;
    EXPECT_NE(s.game.kickTimer, 4) << c.name << ": no kick began";
  }
  GameScreen walking;
  facingEgg(walking, 0, 120, 100, 1);
  walking.press(' ');
  walking.frames(1);
  EXPECT_EQ(walking.game.manState, 9);
  EXPECT_EQ(walking.game.egg(1).eggState, 2);
}

// The bounds are tried from both sides. To the right the egg must lie more than 5 and less than 30
// beyond the man's x; to the left, from less than 30 before it to less than 2 past it. The last
// case to the right is in reach by x but lies a floor lower.
TEST(Kick, ReachesOnlyAnEggJustAheadOnHisFloor) {
  struct Case {
    int walking;
    float eggX;
    int floor;
    bool hit;
  };
  // He kicks from x 105 (right) or 95 (left), after this frame's step: eggs strictly between
  // 110 and 135 to the right, 65 and 97 to the left.
  for (const Case& c :
       {Case{1, 110, 1, false}, Case{1, 111, 1, true}, Case{1, 134, 1, true}, Case{1, 135, 1, false}, Case{1, 120, 2, false},
        Case{2, 65, 1, false}, Case{2, 66, 1, true}, Case{2, 96, 1, true}, Case{2, 97, 1, false}}) {
    GameScreen s;
    s.startLevel(1);
    s.onlyEgg(1, c.eggX, c.floor);
    s.game.manX = 100;
    s.game.manState = c.walking;
    s.game.walkDir = c.walking;
    s.press(' ');
    s.frames(1);
    EXPECT_EQ(s.game.egg(1).eggState, c.hit ? 2 : 1) << c.walking << " " << c.eggX << " floor " << c.floor;
    EXPECT_EQ(s.game.kickTimer, 4) << "a kick begins, egg or no egg";
  }
}

TEST(Kick, ThreeKicksDestroyAnEggFor500500And2000) {
  GameScreen s;
  facingEgg(s, 0, 100, 75, 1);
  std::vector<float> scores;
  for (int kick = 1; kick <= 3; ++kick) {
    s.press(' ');
    s.frames(5);
    EXPECT_EQ(s.game.flying, 0) << kick;
    scores.push_back(s.game.score);
    // Walk him up behind the egg again.
    s.frames(1);
    if (kick < 3) {
      // With the egg 25 ahead, as at the start, the step of the kicking frame leaves it 20 ahead,
      // well inside the reach.
      float x = s.game.egg(1).eggX;
      s.placeMan(x - 25);
    }
  }
  EXPECT_EQ(scores, (std::vector<float>{500, 1000, 3000}));
  EXPECT_EQ(s.game.egg(1).eggState, 4);
  EXPECT_EQ(s.game.egg(1).eggX, 0);
  EXPECT_EQ(s.game.eggsLeft, 9);
  EXPECT_EQ(s.text(21, 2, 7), "0003000");
  // The destroyed egg has left the screen: nothing white on the middle floor but the man.
  pastuga::toggleMan(s.game);
  EXPECT_EQ(s.count(3, 6, 50, 313, 89), 0);
}

TEST(Kick, ASlideStopsAfterFourStepsInsideTheScreen) {
  GameScreen s;
  facingEgg(s, 0, 100, 75, 1);
  s.press(' ');
  s.frames(4);
  EXPECT_EQ(s.game.flying, 0);
  EXPECT_EQ(s.game.egg(1).eggX, 112) << "three steps of 4, the fourth frame ends it";
  pc::Image shown = s.game.g.capture(112, 74, 122, 90);
  pc::Image cracked = s.game.images.eggCracked;
  // Over the floor line the ground row is XORed with it; above it the screen is the image.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 11; ++x) ASSERT_EQ(shown.at(x, y), cracked.at(x, y)) << x << "," << y;
}

TEST(Kick, AnEggKickedOffASideLiesFortyBeyondItInTheNextView) {
  struct Case {
    float view, eggScreenX, manX;
    int walking;
    float lies;
  };
  for (const Case& c :
       {Case{0, 290, 265, 1, 342}, Case{930, 290, 265, 1, 50}, Case{0, 30, 45, 2, 1200}, Case{620, 30, 45, 2, 602}}) {
    GameScreen s;
    // To the right, 290 slides 12 to 302 and 40 more give 342; in the last view 930 + 342 is past
    // the world's end and becomes 50. To the left, 620 + 30 loses 8 and then 40 to lie at 602;
    // from view 0 the same path falls below 0 and becomes 1200.
    facingEgg(s, c.view, c.view + c.eggScreenX, c.manX, c.walking);
    s.press(' ');
    s.frames(4);
    EXPECT_EQ(s.game.flying, 0) << c.view;
    EXPECT_EQ(s.game.egg(1).eggX, c.lies) << c.view << " " << c.walking;
    EXPECT_EQ(s.game.score, 500);
    pastuga::toggleMan(s.game);
    int side = c.walking == 1 ? s.count(3, 260, 50, 313, 89) : s.count(3, 6, 50, 60, 89);
    EXPECT_EQ(side, 0) << "it has left this view";
  }
}

TEST(Kick, ASlideFinishedAtOnceOffTheWorldsEndsWrapsRoundIt) {
  // Without the wrap the egg would lie beyond the world, never shown again, and the level could not end.
  struct Case {
    float view, eggScreenX, manX;
    int walking;
    float lies;
  };
  for (const Case& c : {Case{930, 290, 265, 1, 50}, Case{0, 30, 45, 2, 1200}, Case{310, 290, 265, 1, 310 + 302 + 40}}) {
    GameScreen s;
    facingEgg(s, c.view, c.view + c.eggScreenX, c.manX, c.walking);
    s.press(' ');
    s.frames(1);
    ASSERT_EQ(s.game.flying, 1);
    // finishFlight runs the rest of the slide in one call. The egg ends where it does when the
    // slide is played frame by frame, at 50 or 1200, but the 500 points are not given.
    pastuga::finishFlight(s.game);
    EXPECT_EQ(s.game.flying, 0);
    EXPECT_EQ(s.game.egg(1).eggX, c.lies) << c.view;
    EXPECT_EQ(s.game.score, 0);
  }
}

TEST(Kick, AViewChangeDuringASlideFinishesItSilently) {
  // Level 2, view 0: a passage in the line at y 90 from x 50 to 100 keeps the egg sliding.
  GameScreen s;
  // The sound must be on, or the unchanged history at the end would show nothing.
  s.game.soundOn = 1;
  s.startLevel(2);
  s.onlyEgg(1, 40, 1);
  s.game.manX = 10;
  s.game.manState = 1;
  s.game.walkDir = 1;
  s.press(' ');
  s.frames(5);  // the kick pose ends
  s.pressExtended(keys::kLeft);
  s.frames(1);  // stops
  s.pressExtended(keys::kLeft);
  s.frames(1);  // starts walking left; the next frame takes him to 15, past 20
  EXPECT_EQ(s.game.flying, 1) << "still sliding over the passage";
  size_t sounds = s.machine.speaker().history().size();
  s.frames(1);
  EXPECT_EQ(s.game.viewOffset, 930);
  EXPECT_EQ(s.game.flying, 0);
  // From 40 in steps of 4, the first x beyond the passage's end at 100 is 104, and three more
  // steps make 116.
  EXPECT_EQ(s.game.egg(1).eggX, 116) << "past the passage, then its three last steps";
  EXPECT_EQ(s.game.score, 0);
  EXPECT_EQ(s.machine.speaker().history().size(), sounds) << "no roll tone";
}

// Once the typed-ahead f is cleared, no key is left to end the pause, so the wait on this machine
// ends in SessionEnd. The upper-case P lets the frame run to its end.
TEST(Keys, LowerPPausesUpperPDoesNot) {
  GameScreen s;
  s.startLevel(1);
  s.press('P');
  EXPECT_TRUE(s.frames(1));
  s.press('p');
  s.press('f');  // typed ahead: the pause clears it
  EXPECT_THROW(s.frames(1), pc::SessionEnd) << "the pause waits for a key";
}

TEST(Keys, BothFsQuit) {
  for (uint8_t key : {'f', 'F'}) {
    GameScreen s;
    s.startLevel(1);
    s.press(key);
    EXPECT_EQ(pastuga::playFrame(s.game), pastuga::FrameEnd::Quit);
  }
}

TEST(Loop, ALostLifeLeavesHimAbsentUntilAnArrow) {
  GameScreen s;
  s.startLevel(1);
  s.game.manX = 100;
  s.frames(1);
  s.game.energy = 0;
  EXPECT_FALSE(pastuga::levelGoesOn(s.game));
  // endOfLoop returns true while lives remain: it takes one, refills the energy and sets him
  // absent, state 20 at -1000, until an arrow.
  EXPECT_TRUE(pastuga::endOfLoop(s.game));
  EXPECT_EQ(s.game.lives, 2);
  EXPECT_EQ(s.text(24, 4, 3), " 2 ");
  EXPECT_EQ(s.game.manState, 20);
  EXPECT_EQ(s.game.manX, -1000);
  EXPECT_EQ(s.game.manY, 66);
  EXPECT_EQ(s.game.energy, 50);
  EXPECT_EQ(s.count(2, 240, 183, 319, 183), 49);
  EXPECT_EQ(s.at(110 + 3, 76), 3) << "the ring of radius 3 where he was";
  s.frames(3);
  EXPECT_EQ(s.game.manX, -1000);
  s.pressExtended(keys::kLeft);
  // The arrow brings him back at the x where he was lost, 100, and of these two frames one takes
  // his first step, to 95.
  s.frames(2);
  EXPECT_EQ(s.game.manState, 2);
  EXPECT_EQ(s.game.manX, 95);
  EXPECT_EQ(s.at(113, 76), 0) << "the rings are gone";

  s.game.lives = 1;
  s.game.energy = -2;
  EXPECT_FALSE(pastuga::endOfLoop(s.game)) << "the last life";
}

TEST(Loop, AllEggsGoneSetsUpTheNextLevelAndARoundFaster) {
  GameScreen s;
  s.startLevel(4);
  s.game.score = 7000;
  s.game.eggsLeft = 0;
  EXPECT_TRUE(s.game.manState != 3 && !pastuga::levelGoesOn(s.game));
  pastuga::endOfLoop(s.game);
  EXPECT_EQ(s.game.level, 5);
  EXPECT_EQ(s.game.eggsLeft, 10);
  EXPECT_EQ(s.text(21, 2, 7), "0007000");
  s.game.eggsLeft = 0;
  pastuga::endOfLoop(s.game);
  EXPECT_EQ(s.game.level, 1);
  EXPECT_EQ(s.game.speedBonus, 1.5f);
  // A climb finishes before the level ends.
  s.game.eggsLeft = 0;
  s.game.manState = 3;
  EXPECT_TRUE(pastuga::levelGoesOn(s.game));
}

TEST(Loop, TheLevelEndsInTheFrameThatDestroysTheLastEggBeforeItsSlideScores) {
  GameScreen s;
  facingEgg(s, 0, 100, 75, 1);
  s.game.egg(1).eggState = 3;  // kicked twice already
  // onlyEgg has drawn the egg whole. The view is drawn again in the new state, because taking a
  // broken image off a whole one by exclusive-or would leave pixels behind.
  pastuga::redrawView(s.game);
  s.game.eggsLeft = 1;
  s.game.score = 1000;
  s.press(' ');
  ASSERT_TRUE(s.frames(1));
  // eggsLeft goes down at the kick, while the points come when the slide ends, so levelGoesOn can
  // already be false with the slide still under way.
  EXPECT_EQ(s.game.eggsLeft, 0);
  EXPECT_EQ(s.game.flying, 1) << "its slide has only begun";
  EXPECT_FALSE(pastuga::levelGoesOn(s.game));
  EXPECT_EQ(s.game.score, 1000) << "neither the 500 of the slide nor the 1500 of the egg";
}

TEST(Demo, RunsWithTheManAbsentForTwoHundredFrames) {
  GameScreen s;
  s.game.demoMode = 1;
  s.game.idlePasses = 1;
  s.startLevel(1);
  EXPECT_EQ(s.game.manState, 20);
  EXPECT_EQ(s.text(9, 7, 27), "PREMI UN TASTO PER INIZIARE");
  // The enemies keep still here, so that only the man could change the screen.
  for (auto& b : s.game.enemies.bubbles) b.bubbleActive = 0;
  s.game.enemies.walkerActive = 0;
  auto before = s.machine.video().framebuffer();
  // The count begins at 1, so 198 frames bring it to 199, and the next one ends the demonstration
  // at 200.
  EXPECT_TRUE(s.frames(198));
  EXPECT_EQ(s.machine.video().framebuffer(), before) << "nothing of the man is drawn";
  EXPECT_EQ(pastuga::playFrame(s.game), pastuga::FrameEnd::DemoOver);

  for (auto [key, end] : {std::pair{uint8_t{' '}, pastuga::FrameEnd::DemoOver},
                          {uint8_t{'P'}, pastuga::FrameEnd::DemoOver},
                          {uint8_t{'x'}, pastuga::FrameEnd::DemoInterrupted}}) {
    // The count is reset for each key, so that the end comes from the key and not from the count.
    // A blank and P end the demonstration as the full count does; x interrupts it.
    s.game.idlePasses = 1;
    s.press(key);
    EXPECT_EQ(pastuga::playFrame(s.game), end) << key;
  }
}

}  // namespace
