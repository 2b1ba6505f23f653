#include "torvino/video_mode.hpp"

#include "pc/machine/machine.hpp"

namespace torvino {

StartMode startModeFor(int mode) {
  switch (mode) {
    case 7: return {std::nullopt, ColourSet::Monochrome};
    case 15: return {7, ColourSet::Monochrome};
    case 1:
    case 3:
    case 4: return {3, ColourSet::Colour};
    case 0:
    case 2:
    case 5:
    case 6: return {2, ColourSet::Monochrome};
    default:
      if (mode >= 8 && mode <= 14) return {3, ColourSet::Colour};
      // Above 15 no set is named; the colour set is the one the program's tables start with.
      return {std::nullopt, ColourSet::Colour};
  }
}

ColourSet setUpVideo(pc::Machine& machine) {
  StartMode start = startModeFor(machine.video().mode());
  if (start.switchTo) machine.video().setMode(*start.switchTo);
  return start.colours;
}

}  // namespace torvino
