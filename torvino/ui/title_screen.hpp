#pragma once

namespace torvino::ui {

struct Ui;

// "Gestione Campionato" in large block letters and "Versione 1.0"; hides the cursor.
void showTitleScreen(Ui& ui);

}  // namespace torvino::ui
