#pragma once
#include <array>

#include "pc/runtime/graphics/graphics.hpp"

namespace pastuga {

// Every figure of the game, drawn once at start and put by exclusive-or during play.
struct Images {
  pc::Image dot2, dot3;  // map markers
  pc::Image eggWhole, eggCracked, eggBroken;
  std::array<pc::Image, 10> man;  // manImage1 to manImage9 at their numbers; man[0] stays empty
  pc::Image bubbleImage;
  pc::Image walkerImageA, walkerImageB;
  std::array<pc::Image, 6> walkerFade;  // walkerFade1 to walkerFade5 at their numbers

  // The egg image for a state: whole 1, cracked 2, broken otherwise.
  const pc::Image& egg(int eggState) const { return eggState == 1 ? eggWhole : eggState == 2 ? eggCracked : eggBroken; }
};

// Draws and captures every image in the top-left corner of the screen, which it leaves clear.
// The graphics mode must already be set.
Images createImages(pc::Graphics& g);

}  // namespace pastuga
