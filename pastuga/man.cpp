/*
 * Advances the man by one frame according to manState and switches to the neighbouring view when
 * he walks off an edge. playFrame takes his picture and map marker off before moveMan and puts
 * them back afterwards, so the code here changes only position and image number. Kicks and climbs
 * count down their own frames and then hand over to standing or walking.
 */
#include "pastuga/man.hpp"

#include <cmath>

#include "pastuga/game.hpp"
#include "pastuga/kick.hpp"
#include "pastuga/screen_layout.hpp"

namespace pastuga {

namespace {

// The walking images cycle from `start` down by 0.6, back to `restart` below `lowest`.
void animateWalk(Game& game, int dir, float start, float lowest, float restart) {
  if (game.walkDir != dir) {
    game.manFrame = start;
    game.walkDir = dir;
  }
  // toggleMan rounds down, so walking right shows images 6, 5 and 4: from 6 come 5.4, 4.8 and 4.2,
  // then 3.6 is below 4 and becomes 6.9.
  game.manFrame = game.manFrame - 0.6f;
  if (game.manFrame < lowest) game.manFrame = restart;
}

void climb(Game& game, int dir, float step) {
  game.walkDir = dir;
  game.manY += step;
  game.manFrame = 7;
  if (--game.climbSteps != 0) return;
  game.manState = 0;
  game.g.filledBox(game.passageX, game.passageY, game.passageX + 50, game.passageY + 4, 2);
  // Snaps to the standing height of a floor, 21, 66 or 111: a y of 60 gives floor 1 and so 66.
  game.manY = 45 * std::floor((game.manY + 10) / 45) + 21;
}

void endKick(Game& game, int nextState, float nextFrame) {
  if (--game.kickTimer != 0) return;
  game.manState = nextState;
  game.manFrame = nextFrame;
}

}  // namespace

void moveMan(Game& game) {
  switch (game.manState) {
    case 0: game.manFrame = 7; break;
    case 1:
      // Walls are found by reading the drawn screen, so they must have been painted in this
      // colour.
      if (game.g.pixel(game.manX + 25, game.manY) == kWallColour) {
        game.manFrame = 7;
        game.manState = 0;
        break;
      }
      game.manX += 5;
      if (game.manX > 280) changeView(game, +1);
      animateWalk(game, 1, 6, 4, 6.9f);
      break;
    case 2:
      if (game.g.pixel(game.manX - 5, game.manY) == kWallColour) {
        game.manFrame = 7;
        game.manState = 0;
        break;
      }
      game.manX -= 5;
      if (game.manX < 20) changeView(game, -1);
      animateWalk(game, 2, 3, 1, 3.9f);
      break;
    case 3: climb(game, 3, 8); break;
    case 4: climb(game, 4, -8); break;
    case 8:
      game.manFrame = 8;
      endKick(game, 2, 1);
      break;
    case 9:
      game.manFrame = 9;
      endKick(game, 1, 4);
      break;
    default:  // 20: absent
      break;
  }
}

void changeView(Game& game, int direction) {
  if (game.flying == 1) finishFlight(game);
  drawViewBox(game, 0);
  if (direction > 0) {
    game.manX = 10;
    game.viewOffset += 310;
    // The views start at 0, 310, 620 and 930; 1240 wraps to 0.
    if (game.viewOffset > 1200) game.viewOffset = 0;
  } else {
    game.manX = 290;
    game.viewOffset -= 310;
    if (game.viewOffset < 0) game.viewOffset = 930;
  }
  redrawView(game);
}

}  // namespace pastuga
