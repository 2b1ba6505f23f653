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

// The steps of the program's life, in order.
// False when a file is missing or wrong; the warning has been shown and answered.
bool checkFiles(Session& session);
void askColourMode(Session& session);
void showTitle(Session& session);
void runMainMenu(Session& session);

}  // namespace rastelo
