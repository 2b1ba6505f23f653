#pragma once
namespace pastuga {

struct Game;

// The walker's move of one frame, after the bonus letter's.
void moveWalker(Game& game);

}  // namespace pastuga
