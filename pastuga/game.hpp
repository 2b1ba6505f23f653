#pragma once
#include <array>
#include <functional>

#include "pastuga/enemy_state.hpp"
#include "pastuga/images.hpp"
#include "pastuga/level_data.hpp"
#include "pastuga/random.hpp"
#include "pastuga/records.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace pc {
class Machine;
}

namespace pastuga {

// An egg slot. Slots are numbered 1 to 10 and kept at index slot - 1.
struct Egg {
  float eggX = 0;    // world x of the left edge of its 11 x 17 image; 0 once destroyed
  float eggY = 0;    // 29, 74 or 119
  int eggState = 0;  // 1 whole, 2 cracked, 3 broken, 4 destroyed
};

// Everything one run of the program knows: the machine, the images, the level data, the options
// and the game in progress. Game quantities are single precision, as the game's rules compare
// them exactly (steps of 0.5 and 0.6); codes and flags are ints.
struct Game {
  explicit Game(pc::Machine& m);

  pc::Machine& machine;
  pc::Graphics g;
  Images images;
  LevelData levels;
  Random random;

  Records records;

  // Options and mode, kept from one game to the next.
  int soundOn = 0;
  int speedSetting = 1;  // 1 (fastest) to 10
  int demoMode = 0;
  int idlePasses = 0;  // frames counted by the demonstration

  // Game values.
  float score = 0;
  float lives = 3;
  float energy = 50;
  int level = 1;
  float speedBonus = 1;
  std::array<bool, 4> letters{};  // V, I, T, A collected
  float viewOffset = 0;           // world x of the view's left edge: 0, 310, 620 or 930

  // The man. manX is a screen x, -1000 while he is absent.
  float manX = 160;
  float manY = 66;
  int manState = 0;    // 0 standing, 1/2 walking right/left, 3/4 climbing down/up, 8/9 kick left/right, 20 absent
  float manFrame = 0;  // image number; its integer part picks manImage1 to 9, 0 none
  int walkDir = 0;     // 0 none, 1 right, 2 left, 3 down, 4 up
  int kickTimer = 0;
  int climbSteps = 0;
  float passageX = 0;  // screen x of the passage opened for the climb
  float passageY = 0;  // its floor line's y
  float reappearX = 0;

  // The eggs and the sliding one.
  std::array<Egg, 10> eggs;
  int eggsLeft = 10;
  int flying = 0;
  float flyX = 0;  // screen x
  float flyY = 0;
  int flyCount = 0;
  int flyState = 0;
  int flySlot = 0;  // 1 to 10
  float flyStep = 0;

  Enemies enemies;

  // Called as each frame of play begins, for measurements; empty in the game itself.
  std::function<void()> frameStarted;

  Egg& egg(int slot) { return eggs[static_cast<size_t>(slot - 1)]; }
};

}  // namespace pastuga
