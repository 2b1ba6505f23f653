/*
 * Moves one enemy per frame through the level, either walking or fading from one floor to another,
 * with all its state kept in game.enemies. Each frame first puts the last image again at the old
 * place, then moves and puts the new one. The position, step, fade and mode must therefore stay
 * untouched between frames, or the two puts no longer match.
 */
#include "pastuga/walker.hpp"

#include <cmath>

#include "pastuga/energy_loss.hpp"
#include "pastuga/game.hpp"
#include "pastuga/screen_layout.hpp"

namespace pastuga {

namespace {

const pc::Image& walkingImage(const Game& game) {
  return game.enemies.walkerStep == 0 ? game.images.walkerImageA : game.images.walkerImageB;
}

// The fade image of the phase, none for 0 and 6.
const pc::Image* fadeImage(const Game& game) {
  // The phase grows by halves, so each image serves two frames: 1.0 and 1.5 both give image 1.
  int number = static_cast<int>(std::floor(game.enemies.walkerFade));
  if (number < 1 || number > 5) return nullptr;
  return &game.images.walkerFade[static_cast<size_t>(number)];
}

void putAtWalker(Game& game, const pc::Image& image) {
  game.g.put(image, game.enemies.walkerX - game.viewOffset, game.enemies.walkerY);
}

bool walkerInView(const Game& game) {
  const Enemies& e = game.enemies;
  // Strict on both sides: with viewOffset 100 the walker shows from above 110 to below 390.
  return game.viewOffset + 290 > e.walkerX && e.walkerX - 10 > game.viewOffset;
}

void walk(Game& game, float step) {
  Enemies& e = game.enemies;
  e.walkerX += step;
  if (step > 0 && e.walkerX > 1220) e.walkerX = 10;
  if (step < 0 && e.walkerX < 10) e.walkerX = 1200;
  e.walkerVisible = 0;
  if (walkerInView(game)) {
    e.walkerVisible = 1;
    // The step flips only when an image is put, so the next frame can find the same image again.
    e.walkerStep = 1 - e.walkerStep;
    putAtWalker(game, walkingImage(game));
  }
  if (std::fabs(e.walkerX - game.viewOffset - game.manX) >= 15) return;
  // Level with the man, whatever the floors: it sinks out of sight here.
  e.walkerFade = 0;
  if (e.walkerVisible == 1) putAtWalker(game, walkingImage(game));
  // Down needs a walker above 100 and a man below it; otherwise it goes up.
  e.walkerMode = e.walkerY < 100 && game.manY > e.walkerY ? 2 : 1;
}

void changeFloor(Game& game, float dy) {
  Enemies& e = game.enemies;
  e.walkerFade += 0.5f;
  e.walkerVisible = 0;
  if (walkerInView(game)) {
    e.walkerVisible = 1;
    if (const pc::Image* image = fadeImage(game)) putAtWalker(game, *image);
  }
  // Twelve frames of 0.5 reach 6; only then does the height change.
  if (e.walkerFade < 6) return;
  e.walkerY += dy;
  e.walkerVisible = 0;
  // It leaves the new floor towards the man, whose level position is manX + viewOffset.
  e.walkerMode = game.manX + game.viewOffset > e.walkerX ? 3 : 4;
}

}  // namespace

void moveWalker(Game& game) {
  Enemies& e = game.enemies;
  if (!e.walkerActive) return;
  if (e.walkerVisible == 1) {
    if (e.walkerMode == 3 || e.walkerMode == 4) {
      putAtWalker(game, walkingImage(game));
    } else if (const pc::Image* image = fadeImage(game)) {
      putAtWalker(game, *image);
    }
  }
  putWalkerMarker(game);
  switch (e.walkerMode) {
    case 1: changeFloor(game, -45); break;
    case 2: changeFloor(game, 45); break;
    case 3: walk(game, 4); break;
    default: walk(game, -4); break;
  }
  putWalkerMarker(game);
  // Tested in every active frame, fading or out of view included.
  if (std::fabs(e.walkerY - game.manY) < 20 && std::fabs(e.walkerX - game.viewOffset - game.manX) < 20) loseEnergy(game);
}

}  // namespace pastuga
