#pragma once
#include <vector>

#include "launcher/programs.hpp"

namespace launcher {

// The quintara command: boots the disk or runs one program, on the front-end the options choose.
// Returns the process exit status.
int launch(int argc, const char* const* argv, const std::vector<ProgramEntry>& programs);

}  // namespace launcher
