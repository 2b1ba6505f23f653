#include "menu/printer_message.hpp"

#include "menu/box.hpp"
#include "menu/menu_session.hpp"
#include "pc/machine.hpp"

namespace menu {

void showPrinterNotReady(MenuSession& s) {
  // wide enough to cover the prompt to print on rows 17-19
  drawBox(s, 16, 19, 20, 61);
  s.printAt(17, 30, "STAMPANTE NON PRONTA");
  s.printAt(19, 25, "Premere un tasto per continuare");
  s.machine.discardKeys();
  s.machine.readKey();
}

}  // namespace menu
