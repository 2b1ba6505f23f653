/*
 * Draws the frame, writes three lines inside it in the warning colour, then blocks on a key, which
 * keeps the box on screen.
 */
#include "menu/version_box.hpp"

#include "menu/box.hpp"
#include "menu/magazine_settings.hpp"
#include "menu/menu_session.hpp"
#include "pc/machine.hpp"

namespace menu {

void showVersionBox(MenuSession& s) {
  drawBox(s, 10, 27, 16, 53);
  const ColourSet& c = s.colours();
  s.writer.color(c.warning, c.background);
  s.printAt(12, 35, " Quintara  MENU");
  s.printAt(13, 35, settings::kVersion);
  s.printAt(14, 33, settings::kCreditLine);
  s.machine.readKey();
}

}  // namespace menu
