#pragma once
#include <string>

#include "pc/machine/keyboard.hpp"

namespace rastelo {

class ScreenPainter;

// Edits one field of a form in place: `text` is exactly the field's width long and stays so.
// `type` is the field's type letter (N, D, C...). Returns the key that ended the editing
// (Enter, character 10, F1-F6, F10, Up, Down, PgUp, PgDn, Ctrl+End, Ctrl+Home).
pc::Key editField(ScreenPainter& screen, std::string& text, int row, int column, char type);

}  // namespace rastelo
