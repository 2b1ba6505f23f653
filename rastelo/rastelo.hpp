#pragma once

namespace pc {
class Machine;
}

namespace rastelo {

// The register of sports societies, their athletes and officials.
int run(pc::Machine& machine);

}  // namespace rastelo
