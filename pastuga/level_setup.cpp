/*
 * Puts Game into the starting state of its current level and draws it. The eggs come from a
 * generator seeded with the level number. State is filled in before redrawView, which paints the
 * view from it, and the demonstration's prompt is printed last because that repaint would cover
 * it.
 */
#include "pastuga/level_setup.hpp"

#include <cmath>

#include "pastuga/enemy_setup.hpp"
#include "pastuga/game.hpp"
#include "pastuga/screen_layout.hpp"
#include "pc/machine/cp437.hpp"

namespace pastuga {

using namespace pc::literals;

void setUpLevel(Game& game) {
  game.g.clear();
  drawFixedLayout(game);
  setUpBubblesAndBonus(game);
  game.manX = 160;
  game.manY = 66;
  game.manState = 0;
  // Image 0 draws nothing, so the first toggleMan of playFrame has no old picture to remove.
  game.manFrame = 0;
  game.kickTimer = 0;
  game.viewOffset = 0;

  game.g.locate(9, 18);
  if (game.demoMode == 1) {
    game.g.print(" DEMO "_cp437);
  } else {
    game.g.print("QUADRO"_cp437);
    game.g.printNumber(game.level);
  }
  // A draw added between here and placeEggs would move the level's eggs.
  game.random.reseed(static_cast<uint32_t>(game.level));
  placeEggs(game);
  setUpWalkerAndActiveFlags(game);
  if (game.demoMode == 1) {
    game.manState = 20;
    game.manX = -1000;
  }
  putEnemyMarkers(game);
  toggleManMarker(game);
  game.eggsLeft = 10;
  game.flying = 0;
  redrawView(game);
  if (game.demoMode == 1) {
    game.g.locate(9, 7);
    game.g.print("PREMI UN TASTO PER INIZIARE"_cp437);
  }
}

void placeEggs(Game& game) {
  const auto& passages = game.levels.passages(game.level);
  for (int slot = 1; slot <= 10; ++slot) {
    float x, y;
    bool rejected;
    // Draws whole x values from 20 to 1219 until one fits; a passage at 100 rules out 81 to 149 on
    // all three floors.
    do {
      x = std::floor(game.random.next() * 1200) + 20;
      float floorNumber = std::floor(game.random.next() * 3);
      y = 45 * floorNumber + 29;
      rejected = false;
      for (int other = 1; other < slot && !rejected; ++other)
        rejected = game.egg(other).eggY == y && std::fabs(x - game.egg(other).eggX) < 30;
      // Every slot, the end mark and the zeros behind it included: no egg below x 50.
      for (const LevelList& list : passages)
        for (float p : list) rejected = rejected || (p + 50 > x && p < x + 20);
    } while (rejected);
    game.egg(slot) = {x, y, 1};
  }
}

}  // namespace pastuga
