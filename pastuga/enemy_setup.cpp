#include "pastuga/enemies.hpp"
#include "pastuga/game.hpp"

namespace pastuga {

// The enemies come with the title screen; until then a level has none.
void setUpBubblesAndBonus(Game&) {}
void setUpWalkerAndActiveFlags(Game&) {}
void putEnemyMarkers(Game&) {}

}  // namespace pastuga
