#include <string>
#include <vector>

#include "pc/cp437.hpp"
#include "rastelo/menu_panel.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/session.hpp"
#include "rastelo/sorting.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

struct SortKind {
  ArchiveId archive;
  int keyField;
};

// Item by item; separators have no kind.
const SortKind kKinds[] = {{ArchiveId::Societies, 2}, {ArchiveId::Societies, 3}, {},
                           {ArchiveId::Athletes, 3},  {ArchiveId::Athletes, 2},  {},
                           {ArchiveId::Officials, 3}, {ArchiveId::Officials, 2}};

std::vector<std::string> sortItems() {
  return {std::string(" Società per Nome           "_cp437),
          std::string(" Società per Sport          "_cp437),
          "",
          " Atleti per Cognome         ",
          std::string(" Atleti per Società         "_cp437),
          "",
          " Dirigenti per Cognome      ",
          std::string(" Dirigenti per Società      "_cp437)};
}

void showPanel(Screen& screen) {
  screen.put(3, 1, "Menù di ordinamento"_cp437, Colour::Accent);
  screen.put(4, 1, std::string(45, pc::cp437(U'─')), Colour::Accent);
  screen.put(5, 1, "Selezionare il tipo di ordinamento desiderato", Colour::Normal);
  screen.put(14, 1, "Attenzione:", Colour::Accent);
  const char* const lines[] = {"L'operazione di ordinamento puo' risultare piuttosto lunga se vi sono molti",
                               "dati da ordinare nel file.",
                               "Controllare inoltre, prima  dell'ordinamento, se esiste su disco spazio per",
                               "l'ordinamento,  che produce come risultato due file, il file ordinato e una",
                               "copia del vecchio file, con suffisso .BAK."};
  int row = 15;
  for (const char* line : lines) screen.put(row++, 1, line, Colour::Normal);
}

}  // namespace

void sortMenu(Session& s) {
  Screen& screen = s.screen;
  Archives& a = s.archives;
  MenuPanel menu(screen, sortItems());
  int selected = 1;
  for (;;) {
    int choice = menu.choose(selected, [&](int) { showPanel(screen); });
    if (choice == 0) return;
    const SortKind& kind = kKinds[choice - 1];
    a.select(kind.archive);
    int& handle = a.handles.archive;
    if (!a.openArchive(handle)) {
      holdKitError(screen, 24);
      continue;
    }
    if (a.slot().recordCount == 0) {
      // Over the warning below the menu, which would show through the shorter lines.
      screen.clearRegion(14, 1, 15, 80);
      noRecordsNotice(screen, a.currentFile(), 14);
      a.closeArchive(handle);
      return;
    }
    if (!a.loadDescriptors(handle)) {
      holdKitError(screen, 24);
      continue;
    }
    sortArchive(s, kind.keyField);
  }
}

}  // namespace rastelo
