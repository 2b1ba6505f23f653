/*
 * Fixed tables giving each colour set its toolkit palette and the attributes of torvino's own
 * screens; any set but Colour gets the monochrome values.
 */
#include "torvino/colour_sets.hpp"

namespace torvino {

ui::Palette paletteOf(ColourSet set) {
  if (set == ColourSet::Colour) return {1, 7, 15, 3, 4, 3, 4, 7, 4, 1, 1};
  return {0, 7, 15, 7, 15, 7, 0, 0, 7, 7, 7};
}

ScreenColours screenColoursOf(ColourSet set) {
  using ui::Palette;
  if (set == ColourSet::Colour) return {Palette::attr(14, 1), Palette::attr(4, 7), 0x02};
  return {Palette::attr(7, 0), Palette::attr(7, 0), 0x07};
}

}  // namespace torvino
