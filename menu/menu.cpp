#include "menu/menu.hpp"

#include "menu/catalogue.hpp"
#include "menu/hand_over.hpp"
#include "menu/printer_message.hpp"
#include "menu/requirement_warning.hpp"
#include "menu/selection_screen.hpp"
#include "menu/session.hpp"
#include "menu/state_file.hpp"
#include "menu/subscription_letter.hpp"
#include "menu/subscription_screens.hpp"
#include "pc/machine/machine.hpp"

namespace menu {
namespace {

// A printer that is not ready stops the letter and says so; the selection screen comes back either way.
void subscribe(Session& session) {
  auto subscription = askSubscription(session);
  if (subscription && !printLetter(session.machine.printer(), *subscription)) showPrinterNotReady(session);
}

}  // namespace

int run(pc::Machine& machine) {
  Session session(machine);
  loadState(session);
  for (;;) {
    int choice = chooseEntry(session);
    if (choice == kSubscriptionEntry) {
      subscribe(session);
    } else if (choice == kFarewellEntry) {
      if (sayFarewell(session)) return 0;
    } else {
      const CatalogueEntry& entry = catalogue()[static_cast<size_t>(choice)];
      if (acceptRequirements(session, entry) && loadProgram(session, entry)) return 0;
    }
  }
}

}  // namespace menu
