#include "pastuga/energy_loss.hpp"

#include "pastuga/game.hpp"
#include "pastuga/sound_effects.hpp"

namespace pastuga {

void loseEnergy(Game& game) {
  game.energy -= 2;
  hitTone(game);
  // The bar's two rightmost columns go.
  game.g.box(248 + game.energy, 180, 249 + game.energy, 187, 0);
}

}  // namespace pastuga
