#include "menu/box.hpp"

#include <string>

#include "menu/menu_session.hpp"

namespace menu {
void drawBox(MenuSession& session, int top, int left, int bottom, int right) {
  if (right - left <= 0 || bottom - top <= 0) return;
  const ColourSet& c = session.colours();
  session.writer.color(c.warning, c.background);
  int inside = right - left - 1;
  session.printAt(top, left, "\xDA" + std::string(static_cast<size_t>(inside), '\xC4') + "\xBF");
  for (int row = top + 1; row < bottom; ++row) session.printAt(row, left, "\xB3" + std::string(static_cast<size_t>(inside), ' ') + "\xB3");
  session.printAt(bottom, left, "\xC0" + std::string(static_cast<size_t>(inside), '\xC4') + "\xD9");
}

}  // namespace menu
