#pragma once

namespace pc {
class Machine;
}

namespace pastuga {

// The egg-kicking game in 320 x 200 four-colour graphics.
int run(pc::Machine& machine);

}  // namespace pastuga
