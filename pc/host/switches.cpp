#include "pc/host/switches.hpp"

#include "pc/host/frontend_port.hpp"

namespace pc {

std::string flipSwitch(FrontendPort& port, Switch which) {
  if (which == Switch::WriteProtection) {
    bool on = !port.writeProtected();
    port.setWriteProtected(on);
    return on ? "disk write-protected" : "disk not write-protected";
  }
  bool ready = !port.printerReady();
  port.setPrinterReady(ready);
  return ready ? "printer ready" : "printer not ready";
}

}  // namespace pc
