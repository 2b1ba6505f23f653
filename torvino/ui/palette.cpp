/*
 * Gives the palette of each colour set, with values in Palette's field order.
 */
#include "torvino/ui/palette.hpp"

namespace torvino::ui {

Palette Palette::of(ColourSet set) {
  if (set == ColourSet::Colour) return {1, 7, 15, 14, 3, 4, 3, 4, 7, 4, 4, 1, 1, 0x02};
  return {0, 7, 15, 7, 7, 15, 7, 0, 0, 7, 7, 7, 7, 0x07};
}

}  // namespace torvino::ui
