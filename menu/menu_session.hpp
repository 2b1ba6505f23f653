#pragma once
#include <string_view>

#include "menu/colour_set.hpp"
#include "pc/text_writer.hpp"

namespace pc {
class Machine;
}

namespace menu {

// What every menu screen shares: the machine, the screen writer and the state that lasts for the
// whole run.
struct MenuSession {
  explicit MenuSession(pc::Machine& m);

  pc::Machine& machine;
  pc::TextWriter writer;
  int memoryKbytes = 0;
  bool monochrome = false;
  bool startMonochrome = false;  // the graphics check uses the set the run started in
  int advertIndex = 1;

  const ColourSet& colours() const { return colourSet(monochrome); }
  void printAt(int row, int column, std::string_view text);
};

}  // namespace menu
