#pragma once
#include <optional>

#include "torvino/ui/palette.hpp"

namespace pc {
class Machine;
}

namespace torvino::ui {

// What the program does with the video mode it finds at start.
struct StartMode {
  std::optional<int> switchTo;  // the mode to set, if any
  ColourSet colours;
};
StartMode startModeFor(int mode);

// Sets the start mode on the machine and gives the colour set to use.
ColourSet setUpVideo(pc::Machine& machine);

}  // namespace torvino::ui
