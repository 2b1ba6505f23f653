#pragma once
#include "bremola/element_table.hpp"
#include "bremola/titration_memory.hpp"
#include "pc/runtime/text_writer.hpp"

namespace pc {
class Machine;
}

namespace bremola {

// What one run of the program keeps: the screen writer (rows 1-25, columns 1-80, with its current
// colours) and the element table loaded at start. Everything else lives in the screen that uses it,
// so a second run starts afresh.
struct Session {
  explicit Session(pc::Machine& machine);

  pc::Machine& machine;
  pc::TextWriter writer;
  ElementTable elements;
  TitrationMemory titration;  // the curves of the titration modules
};

}  // namespace bremola
