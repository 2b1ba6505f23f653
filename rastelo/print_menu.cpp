#include <string>
#include <vector>

#include "pc/cp437.hpp"
#include "rastelo/key_entry.hpp"
#include "rastelo/menu_panel.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/printing.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

constexpr int kBlocksPerSheet = 4;

struct PrintKind {
  ArchiveId archive;
  bool bySociety;
};

// Item by item; separators have no kind.
const PrintKind kKinds[] = {{ArchiveId::Societies, false}, {},
                            {ArchiveId::Athletes, false},  {ArchiveId::Athletes, true}, {},
                            {ArchiveId::Officials, false}, {ArchiveId::Officials, true}};

std::vector<std::string> printItems() {
  return {std::string(" Stampa lista società       "_cp437),
          "",
          " Stampa lista atleti        ",
          std::string(" Stampa atleti per società  "_cp437),
          "",
          " Stampa lista dirigenti     ",
          std::string(" Stampa dirigen. per società"_cp437)};
}

void showPanel(Screen& screen) {
  screen.put(3, 1, "Menù di stampa"_cp437, Colour::Accent);
  screen.put(4, 1, std::string(45, pc::cp437(U'─')), Colour::Accent);
  screen.put(5, 1, "Selezionare il tipo di stampa desiderato", Colour::Normal);
}

void changeSheet(Screen& screen) {
  screen.beep();
  screen.put(21, 1, "CAMBIARE IL FOGLIO", Colour::Normal);
  screen.put(22, 1, "Premere un tasto per continuare", Colour::Normal);
  screen.waitKey();
  screen.clearRegion(21, 1, 25, 80);
}

}  // namespace

void printList(Session& s, bool bySociety) {
  Screen& screen = s.screen;
  Archives& a = s.archives;
  SearchState& search = s.search;
  search.searchKey = bySociety ? keyEntry(s, KeyPrompt::SocietyName) : std::string();
  search.searchField = 2;
  search.exactMatch = false;
  a.currentRecord = 1;
  if (!searchForward(s)) {
    if (search.searchFailed) {
      holdKitError(screen, 24);
    } else {
      keyNotFoundNotice(screen);
    }
    return;
  }
  const char mode = printerPrompt(s, true);
  if (mode == kPrintCancelled) return;
  screen.clearRegion(14, 8, 16, 74);
  screen.put(15, 32, "STAMPA IN CORSO...", Colour::Accent);

  PrintRun run(s);
  int onSheet = 1;
  bool more = true;
  while (more) {
    if (onSheet > kBlocksPerSheet) {
      if (!sheetEnd(run)) return;
      if (mode == 'S') changeSheet(screen);
      onSheet = 1;
    }
    if (!printRecordBlock(s, run)) return;
    ++onSheet;
    more = a.currentRecord < a.slot().recordCount;
    if (more) {
      a.currentRecord += 1;
      more = searchForward(s);
    }
  }
  if (!sheetEnd(run)) return;
  if (search.searchFailed) holdKitError(screen, 24);
}

void printMenu(Session& s) {
  Screen& screen = s.screen;
  Archives& a = s.archives;
  MenuPanel menu(screen, printItems());
  int selected = 1;
  for (;;) {
    const int choice = menu.choose(selected, [&](int) { showPanel(screen); });
    if (choice == 0) return;
    const PrintKind& kind = kKinds[choice - 1];
    a.select(kind.archive);
    int& handle = a.handles.archive;
    if (!a.openArchive(handle)) {
      holdKitError(screen, 24);
      continue;
    }
    if (a.slot().recordCount == 0) {
      noRecordsNotice(screen, a.currentFile(), 14);
      a.closeArchive(handle);
      return;
    }
    if (!a.loadDescriptors(handle)) {
      holdKitError(screen, 24);
      continue;
    }
    printList(s, kind.bySociety);
    a.closeArchive(handle);
  }
}

}  // namespace rastelo
