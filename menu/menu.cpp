/*
 * Runs one menu session on the given machine and passes back its exit status.
 */
#include "menu/menu.hpp"

#include "menu/menu_program.hpp"

namespace menu {

int run(pc::Machine& machine) {
  MenuProgram program(machine);
  return program.run();
}

}  // namespace menu
