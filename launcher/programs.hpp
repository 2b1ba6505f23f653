#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pc/machine/machine.hpp"

namespace launcher {

struct ProgramEntry {
  std::string name;
  std::function<int(pc::Machine&)> run;
};

// The six programs of the disk, in the order the menu lists them.
inline const std::vector<std::string>& diskProgramNames() {
  static const std::vector<std::string> names{"menu", "rastelo", "bremola", "mamma", "pastuga", "torvino"};
  return names;
}

// The programs built into this quintara.
const std::vector<ProgramEntry>& builtPrograms();

}  // namespace launcher
