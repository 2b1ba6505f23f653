/*
 * Finds the egg a kick reaches, damages it by one state and slides it to its new place. kick calls
 * hit, which loads the fly fields; slideEgg then moves the egg one step a call, while finishFlight
 * runs the rest of the slide in one go, without tone or score. Images are put by exclusive-or, so
 * the puts must be kept in balance: a second one at the same spot takes the image away.
 */
#include "pastuga/kick.hpp"

#include "pastuga/game.hpp"
#include "pastuga/screen_layout.hpp"
#include "pastuga/sound_effects.hpp"

namespace pastuga {

namespace {

const pc::Image& flyImage(const Game& game) { return game.flyState == 2 ? game.images.eggCracked : game.images.eggBroken; }

void putFlying(Game& game) { game.g.put(flyImage(game), game.flyX, game.flyY); }

bool overPassage(Game& game) {
  return game.g.pixel(game.flyX, game.flyY + 20) == kPassageColour ||
         game.g.pixel(game.flyX + 20, game.flyY + 20) == kPassageColour;
}

void hit(Game& game, int slot, float step) {
  Egg& egg = game.egg(slot);
  const pc::Image& before = game.images.egg(egg.eggState);
  game.flying = 1;
  game.flyX = egg.eggX - game.viewOffset;
  game.flyY = egg.eggY;
  game.flyCount = 4;
  egg.eggState += 1;
  game.flyState = egg.eggState;
  game.flySlot = slot;
  game.flyStep = step;
  if (egg.eggState < 4) {
    game.g.put(before, game.flyX, game.flyY);
    game.g.put(game.images.egg(egg.eggState), game.flyX, game.flyY);
  } else {
    // An x of 0 marks the egg as destroyed for the end of the slide.
    egg.eggX = 0;
    game.eggsLeft -= 1;
    thud(game);
  }
}

bool atSide(float flyX, float left) { return flyX < left || flyX > 300; }

}  // namespace

void kick(Game& game) {
  if (game.kickTimer != 0 || (game.manState != 1 && game.manState != 2)) return;
  bool right = game.manState == 1;
  kickTune(game);
  game.manState = right ? 9 : 8;
  game.kickTimer = 4;
  float at = game.manX + game.viewOffset;
  // With the man at world x 200, a right kick reaches eggs between 205 and 230, a left one between
  // 170 and 202.
  float low = right ? at + 5 : at - 30;
  float high = right ? at + 30 : at + 2;
  for (int slot = 1; slot <= 10; ++slot) {
    const Egg& egg = game.egg(slot);
    if (egg.eggY == game.manY + 8 && low < egg.eggX && egg.eggX < high && egg.eggState < 4) {
      hit(game, slot, right ? 4 : -4);
      return;
    }
  }
}

void slideEgg(Game& game) {
  putFlying(game);
  rollTone(game);
  game.flyCount -= 1;
  // Over a passage the count goes back to 4, so the egg slides on unless a side stops it.
  if (overPassage(game)) game.flyCount = 4;
  if (atSide(game.flyX, 25)) {
    game.flyCount = 0;
    // This extra put makes the one at the end an erasure, as the egg leaves the view.
    if (game.flyState == 2 || game.flyState == 3) putFlying(game);
  }
  if (game.flyCount == 0) {
    Egg& egg = game.egg(game.flySlot);
    game.score += 500;
    showScore(game);
    if (egg.eggX == 0) {
      putFlying(game);
      game.flying = 0;
      game.score += 1500;
      showScore(game);
    } else {
      game.flying = 0;
      egg.eggX = game.flyX + game.viewOffset;
      if (game.flyX > 300) {
        // From view 310, a slide ending at 302 gives 612 + 40 = 652, which is 32 in view 620.
        egg.eggX += 40;
        if (game.viewOffset == 930) egg.eggX = 50;
      }
      if (game.flyX < 25) {
        egg.eggX -= 40;
        if (game.viewOffset == 0) egg.eggX = 1200;
      }
    }
  }
  if (game.flyCount != 0) game.flyX += game.flyStep;
  putFlying(game);
}

void finishFlight(Game& game) {
  while (game.flying == 1) {
    putFlying(game);
    game.flyX += game.flyStep;
    game.flyCount -= 1;
    // Adding 1 cancels the count taken above, so only steps clear of a passage count.
    if (overPassage(game)) game.flyCount += 1;
    if (atSide(game.flyX, 20)) {
      game.flyCount = 0;
      if (game.flyState == 2 || game.flyState == 3) putFlying(game);
    }
    if (game.flyCount == 0) {
      Egg& egg = game.egg(game.flySlot);
      if (egg.eggX == 0) {
        putFlying(game);
      } else {
        egg.eggX = game.flyX + game.viewOffset;
        // Past a side it lies in the neighbouring view, wrapping round the world's ends as a
        // slide does: without the wrap it would lie outside the world, never shown or kicked.
        if (game.flyX > 300) egg.eggX = game.viewOffset == 930 ? 50 : egg.eggX + 40;
        else if (game.flyX < 20) egg.eggX = game.viewOffset == 0 ? 1200 : egg.eggX - 40;
      }
      game.flying = 0;
    }
    putFlying(game);
  }
}

}  // namespace pastuga
