#pragma once
#include "rastelo/archives.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "rastelo/screen_painter.hpp"
#include "rastelo/search.hpp"

namespace pc {
class Machine;
}

namespace rastelo {

// Everything one run of the program keeps: a second run starts afresh.
struct Session {
  explicit Session(pc::Machine& machine);

  pc::Machine& machine;
  ScreenPainter screen;
  dbase::Kit kit;
  Archives archives;
  SearchState search;
};

}  // namespace rastelo
