#pragma once
namespace pastuga {

struct Game;

// The bonus letter's turn of one frame, after the bubbles'.
void updateBonus(Game& game);

}  // namespace pastuga
