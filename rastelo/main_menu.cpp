/*
 * Runs the main menu and sends each choice to the part of the program that handles it. runMainMenu
 * keeps one MenuPanel and loops on choose, which calls showHelp for the item under the bar and
 * returns the item number or 0 to leave. Item numbers count the separators too, and the same
 * numbers are used in mainItems, helpFor and the switch, so a line added to the menu must be
 * followed in all three.
 */
#include "rastelo/main_menu.hpp"

#include <array>

#include "pc/machine/cp437.hpp"
#include "rastelo/entry_form.hpp"
#include "rastelo/menu_panel.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/print_menu.hpp"
#include "rastelo/search_menu.hpp"
#include "rastelo/session.hpp"
#include "rastelo/sort_menu.hpp"

namespace rastelo {

using namespace pc::literals;
namespace {

struct HelpPanel {
  std::string title;
  std::vector<std::string> lines;
};

// The place of the colour line in mainItems, counted from 1 with its four separators.
constexpr int kColourItem = 13;

// The leading blank is part of the 28 columns of an item; helpFor cuts it off to use the same text
// as a title.
std::string colourItem(bool colourMode) { return colourMode ? " Cambio Colore/Monocromatico" : " Cambio Monocromatico/Colore"; }

std::vector<std::string> mainItems(bool colourMode) {
  return {" Inserimento Dati Società   "_cp437,
          " Inserimento Dati Atleti    ",
          " Inserimento Dati Dirigenti ",
          "",
          " Consult. Archivio Società  "_cp437,
          " Consult. Archivio Atleti   ",
          " Consult. Archivio Dirigenti",
          "",
          " Stampa Dati Archivi        ",
          "",
          " Ordinamento Dati Archivi   ",
          "",
          colourItem(colourMode)};
}

HelpPanel helpFor(int item, bool colourMode) {
  const std::string toInsert = "Utilizzare per inserire i dati nell'archivio";
  const std::string toConsult = "Utilizzare per consultare e modificare i dati";
  switch (item) {
    case 1: return {"Inserimento Dati Società"_cp437, {toInsert, "Società Sportive."_cp437}};
    case 2: return {"Inserimento Dati Atleti", {toInsert, "Atleti."}};
    case 3: return {"Inserimento Dati Dirigenti", {toInsert, "Dirigenti."}};
    case 5:
      return {"Consultazione Archivio Società"_cp437,
              {toConsult, "contenuti nell'archivio Società Sportive: con"_cp437,
               "questa opzione è possibile visualizzare anche"_cp437, "gli atleti ed i dirigenti appartenenti ad una",
               "società."_cp437}};
    case 6: return {"Consultazione Archivio Atleti", {toConsult, "contenuti nell'archivio Atleti."}};
    case 7: return {"Consultazione Archivio Dirigenti", {toConsult, "contenuti nell'archivio Dirigenti."}};
    case 9:
      return {"Stampa Dati Archivi",
              {"Utilizzare per stampare i dati contenuti", "negli archivi Società Sportive, Atleti e"_cp437, "Dirigenti"}};
    case 11:
      return {"Ordinamento Dati Archivi",
              {"Utilizzare per ordinare i dati contenuti ", "negli archivi Società Sportive, Atleti e"_cp437, "Dirigenti "}};
    // Reached for the colour item, as the bar does not stop on the separators 4, 8, 10 and 12.
    default: return {colourItem(colourMode).substr(1), {"Utilizzare  per  modificare  il  tipo  di", "visualizzazione. "}};
  }
}

void showHelp(ScreenPainter& screen, int item) {
  // Only columns 1-50 are cleared, because the frame of the menu starts at column 51. Without
  // this, lines of a longer help text would remain under a shorter one.
  screen.clearRegion(2, 1, 19, 50);
  HelpPanel help = helpFor(item, screen.colourMode());
  screen.put(3, 1, help.title, Colour::Accent);
  screen.put(4, 1, std::string(47, pc::cp437(U'─')), Colour::Accent);
  for (size_t i = 0; i < help.lines.size(); ++i) screen.put(6 + static_cast<int>(i), 1, help.lines[i], Colour::Normal);
}

void enterNewRecords(Session& s, ArchiveId id) {
  Archives& a = s.archives;
  a.select(id);
  int& handle = a.handles.archive;
  // The descriptors are loaded only if the archive opened. A failure in either step leads to the
  // same notice, and closeArchive below runs in each case, even when the opening failed.
  if (a.openArchive(handle) && a.loadDescriptors(handle)) {
    entryForm(s, true);
  } else {
    // The menu clears rows 1-25 as soon as it is entered again, so the error has to wait for a key
    // here.
    holdKitError(s.screen, 22);
  }
  a.closeArchive(handle);
}

}  // namespace

void runMainMenu(Session& s) {
  ScreenPainter& screen = s.screen;
  MenuPanel menu(screen, mainItems(screen.colourMode()));
  // Kept outside the loop, so that after a sub-menu the bar is back on the item it was opened
  // from.
  int selected = 1;
  for (;;) {
    int choice = menu.choose(selected, [&](int item) { showHelp(screen, item); });
    switch (choice) {
      case 0: return;
      case 1:
      case 2:
      // Items 1-3 have the values of ArchiveId.
      case 3: enterNewRecords(s, static_cast<ArchiveId>(choice)); break;
      case 5:
      case 6:
      // Item 6 less 4 is 2, the athletes.
      case 7: searchMenu(s, static_cast<ArchiveId>(choice - 4)); break;
      case 9: printMenu(s); break;
      case 11: sortMenu(s); break;
      case kColourItem:
        screen.setColourMode(!screen.colourMode());
        // The text is made from the mode just set; the next choose draws it, along with the rest
        // of the screen.
        menu.setItem(kColourItem, colourItem(screen.colourMode()));
        break;
      default: break;
    }
  }
}

}  // namespace rastelo
