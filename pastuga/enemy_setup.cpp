/*
 * Puts the bubbles and the walker in their starting places and decides who takes part in the
 * level. Positions are set for all of them; the cast table, or the demonstration mode, then sets
 * the active flags. putEnemyMarkers reads those flags, so it must run after
 * setUpWalkerAndActiveFlags.
 */
#include "pastuga/enemy_setup.hpp"

#include <array>

#include "pastuga/game.hpp"
#include "pastuga/screen_layout.hpp"

namespace pastuga {

namespace {

// Which enemies take part in each level: bubbles 1 to 3 (top to bottom), then the walker.
struct Cast {
  std::array<int, 3> bubbles;
  int walker;
};
constexpr std::array<Cast, 5> kCast = {{
    {{1, 0, 1}, 0},
    {{0, 0, 0}, 1},
    {{1, 1, 1}, 0},
    {{0, 1, 0}, 1},
    {{1, 0, 1}, 1},
}};

}  // namespace

void setUpBubblesAndBonus(Game& game) {
  Enemies& e = game.enemies;
  for (int b = 1; b <= 3; ++b) {
    Bubble& bubble = e.bubbles[static_cast<size_t>(b - 1)];
    // Bubbles 1 to 3 start at x 100, 500 and 900.
    bubble.bubbleX = 400.0f * static_cast<float>(b) - 300;
    bubble.bubbleY = 45.0f * static_cast<float>(b - 1) + 27;
    bubble.bubbleSpeed = (b == 2 ? -1 : 1) * (4 + game.speedBonus);
    bubble.bubbleDrawn = 0;
  }
  // moveBubbles raises the phase before using it, so -1 makes the first hop begin at entry 0.
  e.bobPhase = -1;
  e.bonusTimer = 200;
}

void setUpWalkerAndActiveFlags(Game& game) {
  Enemies& e = game.enemies;
  e.walkerX = 50;
  e.walkerY = 56;
  e.walkerMode = 3;
  e.walkerVisible = 0;
  const Cast& cast = kCast[static_cast<size_t>(game.level - 1)];
  for (size_t b = 0; b < 3; ++b) e.bubbles[b].bubbleActive = game.demoMode == 1 ? 1 : cast.bubbles[b];
  e.walkerActive = game.demoMode == 1 ? 1 : cast.walker;
}

void putEnemyMarkers(Game& game) {
  for (const Bubble& b : game.enemies.bubbles)
    if (b.bubbleActive) putBubbleMarker(game, b);
  if (game.enemies.walkerActive) putWalkerMarker(game);
}

}  // namespace pastuga
