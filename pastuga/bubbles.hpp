#pragma once
namespace pastuga {

struct Game;

// The bubbles' move of one frame, the first of the enemies'.
void moveBubbles(Game& game);

}  // namespace pastuga
