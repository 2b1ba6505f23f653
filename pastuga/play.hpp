#pragma once

namespace pastuga {

struct Game;

// How a game handed control back.
enum class GameEnd {
  Quit,      // "f" or "F"
  DemoOver,  // the demonstration ran out or was stopped
  GameOver,  // the last life was lost; score holds the result
};

// A game (or, with demoMode 1, the demonstration) from level 1 to its end. A key that interrupts
// the demonstration starts a real game here.
GameEnd startGame(Game& game);

// What one frame leads to.
enum class FrameEnd { Continue, Quit, DemoOver, DemoInterrupted };
// One frame of the loop, without its wait.
FrameEnd playFrame(Game& game);
// Whether the frame loop goes on: the man is climbing, or energy and eggs are left. So the loop ends
// in the frame that destroys the last egg, and that egg's slide never scores its 2000: the game's
// own condition, kept as it is.
bool levelGoesOn(const Game& game);

// After the frame loop: a life lost (false when it was the last) or the next level set up.
bool endOfLoop(Game& game);
// The fall after the energy ran out; the man stays absent until an arrow key.
void loseLife(Game& game);

}  // namespace pastuga
