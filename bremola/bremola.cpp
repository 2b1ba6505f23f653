/*
 * Loads the element table once, then alternates between the main menu and the module chosen there,
 * with one Session passed to all of them; a failed load returns 1 before the menu is reached.
 */
#include "bremola/bremola.hpp"

#include "bremola/main_menu.hpp"
#include "bremola/ph_calculator.hpp"
#include "bremola/session.hpp"
#include "bremola/start_up.hpp"
#include "bremola/titration_module.hpp"

namespace bremola {

int run(pc::Machine& machine) {
  Session session(machine);
  if (!loadElementTable(session)) return 1;
  for (;;) {
    switch (runMainMenu(session)) {
      case MainChoice::Calculator: runCalculator(session); break;
      case MainChoice::StrongTitration: runTitrationModule(session, Titration::Strong); break;
      case MainChoice::WeakTitration: runTitrationModule(session, Titration::Weak); break;
      case MainChoice::End: return 0;  // the screen stays as it is
    }
  }
}

}  // namespace bremola
