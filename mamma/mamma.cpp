/*
 * Runs one Guide on the given machine and returns its status.
 */
#include "mamma/mamma.hpp"

#include "mamma/guide.hpp"

namespace mamma {

int run(pc::Machine& machine) {
  Guide guide(machine);
  return guide.run();
}

}  // namespace mamma
