/*
 * Flips one of two machine switches by reading its present state, setting the opposite on the
 * machine and returning words for the new state.
 */
#include "pc/switches.hpp"

#include "pc/machine.hpp"

namespace pc {

std::string flipSwitch(Machine& machine, Switch which) {
  if (which == Switch::WriteProtection) {
    bool on = !machine.disk().writeProtected();
    machine.setWriteProtected(on);
    return on ? "disk write-protected" : "disk not write-protected";
  }
  bool ready = !machine.printer().ready();
  machine.setPrinterReady(ready);
  return ready ? "printer ready" : "printer not ready";
}

}  // namespace pc
