/*
 * Builds the toolkit on one machine; windows is given a reference to screen, so screen is declared
 * before it.
 */
#include "torvino/ui/toolkit.hpp"

namespace torvino::ui {

Ui::Ui(pc::Machine& m, MenuDescription menus, const Palette& palette)
    : machine(m),
      screen(m),
      keys(m),
      colours(palette),
      windows(screen, [this](std::string_view text) { messageBox(*this, text); }),
      bar(*this, std::move(menus)) {}

}  // namespace torvino::ui
