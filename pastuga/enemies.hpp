#pragma once

namespace pastuga {

struct Game;

// Level set-up, in the three places the level's set-up calls them.
void setUpBubblesAndBonus(Game& game);      // before the eggs are placed
void setUpWalkerAndActiveFlags(Game& game); // after the eggs are placed
void putEnemyMarkers(Game& game);           // just before the view is drawn

// Every frame, in this order.
void moveBubbles(Game& game);
void updateBonus(Game& game);
void moveWalker(Game& game);

// A touching enemy: two energy points, the hit tone and the bar two columns shorter.
void loseEnergy(Game& game);

}  // namespace pastuga
