#include "rastelo/rastelo.hpp"

#include "pc/machine/machine.hpp"
#include "rastelo/colour_question.hpp"
#include "rastelo/file_check.hpp"
#include "rastelo/main_menu.hpp"
#include "rastelo/session.hpp"
#include "rastelo/title_screen.hpp"

namespace rastelo {

int run(pc::Machine& machine) {
  Session session(machine);
  // Only the field editor shows the cursor.
  session.screen.writer().showCursor(false);
  if (checkFiles(session)) {
    askColourMode(session);
    showTitle(session);
    runMainMenu(session);
  }
  // Back to DOS on a plain screen.
  session.screen.writer().color(7, 0);
  session.screen.writer().cls();
  session.screen.writer().locate(1, 1);
  session.screen.writer().showCursor(true);
  return 0;
}

}  // namespace rastelo
