#pragma once
namespace pastuga {

struct Game;

// Level set-up of the enemies, in the three places the level's set-up calls them.
void setUpBubblesAndBonus(Game& game);       // before the eggs are placed
void setUpWalkerAndActiveFlags(Game& game);  // after the eggs are placed
void putEnemyMarkers(Game& game);            // just before the view is drawn

}  // namespace pastuga
