#include "menu/menu_program.hpp"

#include "menu/catalogue.hpp"
#include "menu/hand_over.hpp"
#include "menu/printer_message.hpp"
#include "menu/requirement_warning.hpp"
#include "menu/selection_screen.hpp"
#include "menu/state_file.hpp"
#include "menu/subscription_letter.hpp"
#include "menu/subscription_screens.hpp"
#include "pc/machine.hpp"

namespace menu {

MenuProgram::MenuProgram(pc::Machine& machine) : session_(machine) {}

void MenuProgram::loadState() {
  auto file = session_.machine.disk().readFile(kStateFileName);
  std::optional<MenuState> state;
  if (file.error == pc::DosError::None) state = parseStateFile(file.bytes);
  if (state) {
    session_.monochrome = state->monochrome;
    session_.advertIndex = state->advertIndex;
  } else {
    // bits 4 and 5 both set: the machine started in the monochrome 80x25 mode
    session_.monochrome = (session_.machine.equipmentByte() & 0x30) == 0x30;
    session_.advertIndex = 1;
  }
  session_.startMonochrome = session_.monochrome;
}

void MenuProgram::subscribe() {
  // A printer that is not ready stops the letter and says so; the selection screen comes back either way.
  auto subscription = askSubscription(session_);
  if (subscription && !printLetter(session_.machine.printer(), *subscription)) showPrinterNotReady(session_);
}

int MenuProgram::run() {
  loadState();
  for (;;) {
    int choice = chooseEntry(session_);
    if (choice == kSubscriptionEntry) {
      subscribe();
    } else if (choice == kFarewellEntry) {
      if (sayFarewell(session_)) return 0;
    } else {
      const CatalogueEntry& entry = catalogue()[static_cast<size_t>(choice)];
      if (acceptRequirements(session_, entry) && loadProgram(session_, entry)) return 0;
    }
  }
}

}  // namespace menu
