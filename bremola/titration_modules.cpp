#include "bremola/titration_modules.hpp"

#include "bremola/colours.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/wait_for_key.hpp"

namespace bremola {

namespace {
void notYetOnThisDisk(Session& session, std::string_view title) {
  clearTextScreen(session);
  printAt(session, 10, 27, title, colour::kBlack, colour::kWhite);
  printAt(session, 12, 20, "Questa parte del programma non e' ancora pronta.", colour::kWhite);
  waitForKey(session, "premere un tasto");
}
}  // namespace

void runStrongTitration(Session& session) { notYetOnThisDisk(session, " Acido Forte - Base Forte "); }

void runWeakTitration(Session& session) { notYetOnThisDisk(session, " Acido debole - Base Forte "); }

}  // namespace bremola
