#pragma once
#include "pc/machine/machine.hpp"
#include "torvino/ui/field_editor.hpp"
#include "torvino/ui/keys.hpp"
#include "torvino/ui/menu_bar.hpp"
#include "torvino/ui/message_box.hpp"
#include "torvino/ui/palette.hpp"
#include "torvino/ui/text_canvas.hpp"
#include "torvino/ui/window_pool.hpp"

namespace torvino::ui {

// The whole text-mode toolkit of one run of the program.
struct Ui {
  explicit Ui(pc::Machine& m);
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  // Takes every role from the set's table; the caller redraws.
  void useColours(ColourSet set);
  uint16_t colourWord() const { return colourWordOf(colourSet); }

  pc::Machine& machine;
  TextCanvas screen;
  KeyReader keys;
  ColourSet colourSet = ColourSet::Colour;
  Palette colours = Palette::of(ColourSet::Colour);
  WindowPool windows;
  MenuBar bar;
};

// Colour switch from the "Colore" menu: roles, tick, rows 1-24 cleared, bar redrawn.
void switchColours(Ui& ui, ColourSet set);

}  // namespace torvino::ui
