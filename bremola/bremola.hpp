#pragma once

namespace pc {
class Machine;
}

namespace bremola {

// The acids and bases teacher; ends with choice 4 of its main menu.
int run(pc::Machine& machine);

}  // namespace bremola
