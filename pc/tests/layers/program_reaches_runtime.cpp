// A program's file builds its screens from the runtime on the machine: both are on its path.
#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/graphics.hpp"
#include "pc/runtime/text_writer.hpp"

void showTitle(pc::Machine& machine) { pc::TextWriter(machine).printLine("Titolo"); }
