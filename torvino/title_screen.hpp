#pragma once

namespace torvino {

namespace ui {
struct Ui;
}

// "Gestione Campionato" in large block letters and "Versione 1.0"; hides the cursor.
void showTitleScreen(ui::Ui& ui);

}  // namespace torvino
