/*
 * Reads the chosen setting from the port, writes back its opposite and returns the new state in
 * words; any value but WriteProtection means the printer.
 */
#include "pc/host/switches.hpp"

#include "pc/host/frontend_port.hpp"
#include "pc/host/messages.hpp"

namespace pc {

std::string flipSwitch(FrontendPort& port, Switch which) {
  if (which == Switch::WriteProtection) {
    bool on = !port.writeProtected();
    port.setWriteProtected(on);
    return on ? tr("disk write-protected") : tr("disk not write-protected");
  }
  bool ready = !port.printerReady();
  port.setPrinterReady(ready);
  return ready ? tr("printer ready") : tr("printer not ready");
}

}  // namespace pc
