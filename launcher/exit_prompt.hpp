#pragma once
#include <string>

#include "pc/machine/video.hpp"

namespace launcher {

// "Press a key to quit" in the person's language, in code page 437 for the screen.
std::string exitPrompt();

// The last screen of a window or terminal session stays until a key: row 25 says so, in the
// colour the screen has there. Text on row 25 first moves up a line, as the next line of DOS
// output would move it, so nothing of the farewell is covered.
void showExitPrompt(pc::Video& video);

}  // namespace launcher
