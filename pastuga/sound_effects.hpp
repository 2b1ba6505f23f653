#pragma once

namespace pastuga {

struct Game;

// The game's sounds; each is silent unless soundOn is 1, and none holds up a frame.
void kickTune(Game& game);
void thud(Game& game);
void rollTone(Game& game);  // pitch from flyCount
void fallTone(Game& game);  // pitch from manY
void hitTone(Game& game);   // pitch from energy
void bonusTune(Game& game);

}  // namespace pastuga
