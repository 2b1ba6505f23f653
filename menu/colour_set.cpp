/*
 * Holds two constant colour sets, whose numbers must follow the field order of `ColourSet`.
 */
#include "menu/colour_set.hpp"

namespace menu {

const ColourSet& colourSet(bool monochrome) {
  static constexpr ColourSet colour{1, 5, 15, 10, 10, 14, 12, 11, 2, 7, 1};
  static constexpr ColourSet mono{0, 7, 7, 7, 15, 15, 15, 7, 7, 0, 7};
  return monochrome ? mono : colour;
}

}  // namespace menu
