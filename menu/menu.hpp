#pragma once

namespace pc {
class Machine;
}

namespace menu {

// The disk menu: shows the catalogue, hands over to the chosen program through program.bat, or
// prints the subscription letter. Returns the exit status (0 once the hand-over files are written).
int run(pc::Machine& machine);

}  // namespace menu
