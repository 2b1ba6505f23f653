#include "pastuga/enemies.hpp"
#include "pastuga/game.hpp"

namespace pastuga {

// The egg-shaped walker: not yet in the game.
void moveWalker(Game&) {}

}  // namespace pastuga
