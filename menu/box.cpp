/*
 * Sets the session's warning colour before drawing, so that the frame and its blank filling both
 * take it.
 */
#include "menu/box.hpp"

#include "menu/session.hpp"

namespace menu {

void drawBox(Session& session, int top, int left, int bottom, int right) {
  const ColourSet& c = session.colours();
  session.writer.color(c.warning, c.background);
  session.writer.frame({top, left, bottom, right}, pc::FrameLine::Single, pc::TextWriter::Fill::Blank);
}

}  // namespace menu
