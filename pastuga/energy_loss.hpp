#pragma once
namespace pastuga {

struct Game;

// A touching enemy: two energy points, the hit tone and the bar two columns shorter.
void loseEnergy(Game& game);

}  // namespace pastuga
