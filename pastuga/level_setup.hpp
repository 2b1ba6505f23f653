#pragma once
namespace pastuga {

struct Game;

// Screen, enemies, man and eggs of the current level.
void setUpLevel(Game& game);
void placeEggs(Game& game);

}  // namespace pastuga
