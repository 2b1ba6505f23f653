/*
 * Ties the graphics to the machine and loads the level lists.
 */
#include "pastuga/game.hpp"

namespace pastuga {

Game::Game(pc::Machine& m) : machine(m), g(m), levels(readLevelData()) {}

}  // namespace pastuga
