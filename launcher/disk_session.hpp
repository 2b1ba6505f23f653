#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "launcher/programs.hpp"
#include "pc/host/host.hpp"
#include "pc/machine/machine.hpp"

namespace launcher {

// The names the disk knows: its six programs, then any other built in.
std::vector<std::string> knownProgramNames(const std::vector<ProgramEntry>& programs);

struct SessionOutcome {
  int status = 0;
  // Why the session stopped early (a host ended it, an internal error); empty when it ran its course.
  std::string stopReason;
  // What programs said as they ended, for after the session.
  std::vector<std::string> reports;
  // The disk folder has no start-up batch file.
  bool noStartBatch = false;
};

// Runs the disk on a machine whose front-end is attached: `program` alone when it is not empty,
// else the start-up batch file and the chain it starts. `headless` says a missing program on `err`
// too, where nobody sees the screen.
SessionOutcome runDisk(pc::Machine& machine, pc::Host& host, const std::vector<ProgramEntry>& programs,
                       const std::string& program, bool headless, std::ostream& err);

}  // namespace launcher
