#pragma once
namespace pastuga {

struct Game;

// The title screen, in 80-column text mode: a blank or the end of the wait leads to the options,
// any other key to a game.
enum class TitleChoice { Game, Options };
TitleChoice titleScreen(Game& game);

}  // namespace pastuga
