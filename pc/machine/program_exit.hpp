#pragma once
#include <string>

namespace pc {

// Thrown by the machine when a program ends from deep inside; the launcher catches it.
struct ProgramExit {
  int status = 0;
  // A line for the person, said once the terminal or window is given back ("" for none).
  std::string report;
};

// Thrown by a host to end the whole session (window closed, headless script finished).
struct SessionEnd {
  int status = 0;
  std::string reason;
};

}  // namespace pc
