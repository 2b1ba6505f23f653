#include "menu/printer_message.hpp"

#include "menu/box.hpp"
#include "menu/session.hpp"
#include "pc/machine/machine.hpp"

namespace menu {

void showPrinterNotReady(Session& s) {
  // wide enough to cover the prompt to print on rows 17-19
  drawBox(s, 16, 19, 20, 61);
  printAt(s, 17, 30, "STAMPANTE NON PRONTA");
  printAt(s, 19, 25, "Premere un tasto per continuare");
  s.machine.discardKeys();
  s.machine.readKey();
}

}  // namespace menu
