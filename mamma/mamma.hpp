#pragma once

namespace pc {
class Machine;
}

namespace mamma {

// The guide to the 1989 maternity rules at work; ends from its title screen.
int run(pc::Machine& machine);

}  // namespace mamma
