#pragma once
#include "pc/runtime/text_writer.hpp"

namespace pc {
class Machine;
}

namespace mamma {

// One run of the guide: the machine and the screen writer, everything in the one text colour.
struct Session {
  explicit Session(pc::Machine& machine);

  pc::Machine& machine;
  pc::TextWriter writer;
};

}  // namespace mamma
