#pragma once
#include <string_view>

#include "menu/colour_set.hpp"
#include "pc/runtime/text_writer.hpp"

namespace pc {
class Machine;
}

namespace menu {

// One run of the menu: the machine, the screen writer and the state every screen shares.
struct Session {
  explicit Session(pc::Machine& machine);

  const ColourSet& colours() const { return colourSet(monochrome); }

  pc::Machine& machine;
  pc::TextWriter writer;
  int memoryKbytes = 0;
  bool monochrome = false;
  bool startMonochrome = false;  // the graphics check uses the set the run started in
  int advertIndex = 1;
};

// The text at a 1-based row and column, staying on the line.
void printAt(Session& session, int row, int column, std::string_view text);

}  // namespace menu
