#include "pastuga/enemies.hpp"
#include "pastuga/game.hpp"

namespace pastuga {

// The three hopping bubbles: not yet in the game.
void moveBubbles(Game&) {}

}  // namespace pastuga
