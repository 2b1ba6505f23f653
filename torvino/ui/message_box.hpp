#pragma once
#include <string_view>

namespace torvino::ui {

struct Ui;

// A framed box with the text (35 characters a row, at most four rows), three beeps and
// "Premi un tasto per continuare"; waits for a key and puts the screen back.
void messageBox(Ui& ui, std::string_view text);

}  // namespace torvino::ui
