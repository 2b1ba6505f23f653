#pragma once

#include "menu/menu_session.hpp"

namespace pc {
class Machine;
}

namespace menu {

// One run of the menu, from reading menu.ini to the hand-over.
class MenuProgram {
 public:
  explicit MenuProgram(pc::Machine& machine);
  int run();

 private:
  void loadState();
  void subscribe();

  MenuSession session_;
};

}  // namespace menu
