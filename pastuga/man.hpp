#pragma once
namespace pastuga {

struct Game;

// The man's state for one frame, and the view's changes.
void moveMan(Game& game);
void changeView(Game& game, int direction);  // +1 right, -1 left

}  // namespace pastuga
