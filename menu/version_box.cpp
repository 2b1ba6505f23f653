/*
 * Draws a box over the screen, prints three lines in the warning colour and holds them until one
 * key has been read.
 */
#include "menu/version_box.hpp"

#include "menu/box.hpp"
#include "menu/magazine_settings.hpp"
#include "menu/session.hpp"
#include "pc/machine/machine.hpp"

namespace menu {

void showVersionBox(Session& s) {
  drawBox(s, 10, 27, 16, 53);
  const ColourSet& c = s.colours();
  s.writer.color(c.warning, c.background);
  printAt(s, 12, 35, " Quintara  MENU");
  printAt(s, 13, 35, settings::kVersion);
  printAt(s, 14, 33, settings::kCreditLine);
  s.machine.readKey();
}

}  // namespace menu
