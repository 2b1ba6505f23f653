#pragma once
#include "pc/machine/cp437.hpp"

namespace torvino {

namespace ui {
struct Ui;
}

// "AIUTO GENERALE": the help of the main loop. It keeps rows 1-8 (an open pull-down) and
// redraws the title screen under them.
void generalHelp(ui::Ui& ui);
// "AIUTO ?": a box at column `col` pointing at the instructions on the right of the screen.
void pointerBox(ui::Ui& ui, int col);

// Puts the lines of a help text at (top, col), one a row.
void helpLines(ui::Ui& ui, int top, int col, const pc::Cp437Text* lines, int count);

}  // namespace torvino
