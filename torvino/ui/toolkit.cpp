#include "torvino/ui/toolkit.hpp"

namespace torvino::ui {

Ui::Ui(pc::Machine& m)
    : machine(m), screen(m), keys(m), windows(screen, [this](std::string_view text) { messageBox(*this, text); }),
      bar(*this) {}

void Ui::useColours(ColourSet set) {
  colourSet = set;
  colours = Palette::of(set);
  bar.tick(set == ColourSet::Colour ? Command::Colour : Command::Monochrome);
}

void switchColours(Ui& ui, ColourSet set) {
  ui.useColours(set);
  ui.screen.clearRows(1, 24, ui.colours.main());
  ui.bar.drawNormal();
}

}  // namespace torvino::ui
