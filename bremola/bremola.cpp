/*
 * Loads the element table into a session, then alternates between the main menu and the section
 * chosen there. The result is 1 when the table cannot be loaded, 0 when the user picks End.
 */
#include "bremola/bremola.hpp"

#include "bremola/main_menu.hpp"
#include "bremola/ph_calculator.hpp"
#include "bremola/session.hpp"
#include "bremola/start_up.hpp"
#include "bremola/titration_modules.hpp"

namespace bremola {

int run(pc::Machine& machine) {
  Session session(machine);
  if (!loadElementTable(session)) return 1;
  for (;;) {
    switch (runMainMenu(session)) {
      case MainChoice::Calculator: runCalculator(session); break;
      case MainChoice::StrongTitration: runStrongTitration(session); break;
      case MainChoice::WeakTitration: runWeakTitration(session); break;
      case MainChoice::End: return 0;  // the screen stays as it is
    }
  }
}

}  // namespace bremola
