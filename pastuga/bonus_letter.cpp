#include "pastuga/enemies.hpp"
#include "pastuga/game.hpp"

namespace pastuga {

// The bonus letter of the second view: not yet in the game.
void updateBonus(Game&) {}

}  // namespace pastuga
