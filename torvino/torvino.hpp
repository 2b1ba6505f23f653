#pragma once
#include "pc/machine/machine.hpp"

namespace torvino {

// The football league manager: title screen, menu bar, leagues kept in archive files.
int run(pc::Machine& machine);

}  // namespace torvino
