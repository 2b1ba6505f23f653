/*
 * Changes a session's set, both colour tables and the menu tick together, so that they agree.
 */
#include "torvino/colour_switch.hpp"

#include "torvino/session.hpp"

namespace torvino {

void useColours(Session& session, ColourSet set) {
  session.colourSet = set;
  session.colours = screenColoursOf(set);
  session.ui.colours = paletteOf(set);
  session.ui.bar.tick(menuCode(set == ColourSet::Colour ? Command::Colour : Command::Monochrome));
}

void switchColours(Session& session, ColourSet set) {
  // Comes first, because the clearing takes its attribute from the new palette.
  useColours(session, set);
  session.ui.screen.clearRows(1, 24, session.ui.colours.main());
  session.ui.bar.drawNormal();
}

}  // namespace torvino
