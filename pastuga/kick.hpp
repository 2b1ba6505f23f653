#pragma once
namespace pastuga {

struct Game;

// Kicks and the sliding egg.
void kick(Game& game);
void slideEgg(Game& game);
void finishFlight(Game& game);

}  // namespace pastuga
