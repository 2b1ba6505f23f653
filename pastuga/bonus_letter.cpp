/*
 * Runs the bonus letter as a countdown with two states, hidden for 200 frames and shown for 500.
 * updateBonus lowers the timer once a call, and at zero switches the state through show or hide,
 * each of which sets the timer anew. While the letter is shown, its map marker is toggled and the
 * man's position is tested for a pick-up, which starts the hidden wait early.
 */
#include "pastuga/bonus_letter.hpp"

#include <cmath>

#include "pastuga/game.hpp"
#include "pastuga/screen_layout.hpp"
#include "pastuga/sound_effects.hpp"
#include "pc/machine/cp437.hpp"

namespace pastuga {

using namespace pc::literals;

namespace {

constexpr int kHiddenFrames = 200;
constexpr int kShownFrames = 500;
constexpr float kSignView = 310;  // the sign stands in the second view only

// The bonus marker's place on the map.
constexpr float kMarkerX = 550.0f * 108 / 1240 + 99;
constexpr float kMarkerY = 80.0f * 4 / 15 + 150;

void hideMarker(Game& game) { game.g.setPixel(kMarkerX, kMarkerY, 0); }

// The sign goes with the man taken off and put back, so his image survives the circles.
void eraseSignAroundMan(Game& game) {
  toggleMan(game);
  eraseBonusSign(game);
  toggleMan(game);
}

void show(Game& game) {
  Enemies& e = game.enemies;
  e.bonusShown = 1;
  e.bonusTimer = kShownFrames;
  // A random value below 1 gives 1 to 4: 0.6 becomes floor(2.4) + 1 = 3.
  e.bonusLetter = static_cast<int>(std::floor(game.random.next() * 4)) + 1;
  if (game.viewOffset == kSignView) drawBonusSign(game);
}

void hide(Game& game) {
  Enemies& e = game.enemies;
  e.bonusShown = 0;
  e.bonusTimer = kHiddenFrames;
  // Setting the pixel to 0 clears the marker in whichever half of its blink it is.
  hideMarker(game);
  if (game.viewOffset == kSignView) eraseSignAroundMan(game);
}

bool manAtSign(const Game& game) { return game.manY == 66 && game.manX > 120 && game.manX < 185 && game.viewOffset == kSignView; }

void pickUp(Game& game) {
  Enemies& e = game.enemies;
  bonusTune(game);
  e.bonusShown = 0;
  e.bonusTimer = kHiddenFrames;
  hideMarker(game);
  toggleMan(game);
  game.score += 1500;
  showScore(game);
  eraseBonusSign(game);
  toggleMan(game);
  game.letters[static_cast<size_t>(e.bonusLetter - 1)] = true;
  game.g.locate(20, 31 + e.bonusLetter);
  game.g.print(bonusLetterName(e.bonusLetter));
  // One missing letter ends the pick-up here; with all four, a life is added and the row starts
  // empty again.
  for (bool mark : game.letters)
    if (!mark) return;
  game.lives += 1;
  game.g.locate(20, 32);
  game.g.print("    "_cp437);
  game.letters = {};
  showLives(game);
}

}  // namespace

void updateBonus(Game& game) {
  Enemies& e = game.enemies;
  e.bonusTimer -= 1;
  if (e.bonusTimer == 0) {
    if (e.bonusShown == 0) {
      show(game);
    } else {
      hide(game);
    }
  }
  if (e.bonusShown == 0) return;
  game.g.put(game.images.dot2, kMarkerX, kMarkerY);  // it blinks on the map
  if (manAtSign(game)) pickUp(game);
}

}  // namespace pastuga
