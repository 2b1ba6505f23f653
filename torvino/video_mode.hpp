#pragma once
#include <optional>

#include "torvino/colour_sets.hpp"

namespace pc {
class Machine;
}

namespace torvino {

// What the program does with the video mode it finds at start.
struct StartMode {
  std::optional<int> switchTo;  // the mode to set, if any
  ColourSet colours;
};
StartMode startModeFor(int mode);

// Sets the start mode on the machine and gives the colour set to use.
ColourSet setUpVideo(pc::Machine& machine);

}  // namespace torvino
