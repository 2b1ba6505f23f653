#pragma once
#include <optional>

#include "pc/machine/keyboard.hpp"

namespace pastuga {

struct Game;

// The game's controls: a key of the frame (or none) turns into the man's move; false when the
// key quits the game.
bool handleKey(Game& game, std::optional<pc::Key> key);

}  // namespace pastuga
