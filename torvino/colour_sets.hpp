#pragma once
#include <cstdint>

#include "torvino/ui/palette.hpp"

namespace torvino {

enum class ColourSet { Colour, Monochrome };

// The colours of torvino's own screens, beside the toolkit's, as whole attributes.
struct ScreenColours {
  uint8_t heading;     // the fixture screen's matchday heading
  uint8_t namePrompt;  // the name prompt's frame
  uint8_t exit;        // the screen cleared on leaving the program
};

// Every role from the set's table.
ui::Palette paletteOf(ColourSet set);
ScreenColours screenColoursOf(ColourSet set);

// The value kept in the archive file for each set.
inline uint16_t colourWordOf(ColourSet set) { return set == ColourSet::Colour ? 1 : 2; }
inline ColourSet colourSetOf(uint16_t word) { return word == 1 ? ColourSet::Colour : ColourSet::Monochrome; }

}  // namespace torvino
