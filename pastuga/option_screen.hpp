#pragma once
#include <string>

namespace pastuga {

struct Game;

// The best scores, the four entries and the scrolling instructions; speed and sound change here.
enum class OptionChoice { Game, Demonstration, End };
OptionChoice optionScreen(Game& game);

// The scrolling instructions, 305 characters.
std::string marquee();

}  // namespace pastuga
