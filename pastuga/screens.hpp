#pragma once
#include <string>

namespace pastuga {

struct Game;

// The screens round the game, in 80-column text mode.
enum class TitleChoice { Game, Options };
// The title: a blank or the end of the wait leads to the options, any other key to a game.
TitleChoice titleScreen(Game& game);

enum class OptionChoice { Game, Demonstration, End };
// The best scores, the four entries and the scrolling instructions; speed and sound change here.
OptionChoice optionScreen(Game& game);

// The six lines of the game's name in block letters with their shadow, 53 characters each.
std::string bannerLine(int line);
// The scrolling instructions, 305 characters.
std::string marquee();

// After the last life: the name of a score that enters the table, the table saved, the end
// message. A failed save ends the program with its report.
void gameOver(Game& game);

}  // namespace pastuga
