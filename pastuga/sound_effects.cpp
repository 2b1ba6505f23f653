#include "pastuga/sound_effects.hpp"

#include "pastuga/game.hpp"
#include "pc/machine/machine.hpp"

namespace pastuga {

// Tones go to the background queue ("mb") so that a frame never waits for one to end.
namespace {

void backgroundTone(Game& game, double hz, double ticks) {
  game.machine.speaker().play("mb");
  game.machine.speaker().tone(hz, ticks);
}

}  // namespace

void kickTune(Game& game) {
  if (game.soundOn == 1) game.machine.speaker().play("o2 l40mbt255 abcd");
}

void thud(Game& game) {
  if (game.soundOn == 1) backgroundTone(game, 40, 4);
}

void rollTone(Game& game) {
  if (game.soundOn == 1) backgroundTone(game, game.flyCount * 10 + 500, 0.5);
}

void fallTone(Game& game) {
  if (game.soundOn == 1) backgroundTone(game, game.manY + 32, 0.3);
}

void hitTone(Game& game) {
  if (game.soundOn == 1) backgroundTone(game, game.energy * 4 + 100, 0.3);
}

void bonusTune(Game& game) {
  if (game.soundOn == 1) game.machine.speaker().play("mb l64 t200 abadfabf");
}

}  // namespace pastuga
