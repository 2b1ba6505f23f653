/*
 * Prints lists of records, four blocks to a sheet, for the archive picked in the print menu.
 * printMenu turns an item into an archive and a yes or no for "by society" through kKinds, and
 * printList does the run. It looks for the first match before asking about the printer, then
 * alternates between printing the current record and searching on from the next.
 */
#include "rastelo/print_menu.hpp"

#include <string>
#include <vector>

#include "pc/machine/cp437.hpp"
#include "rastelo/archive_menu.hpp"
#include "rastelo/key_entry.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/print_run.hpp"
#include "rastelo/printer_prompt.hpp"
#include "rastelo/record_block.hpp"
#include "rastelo/search.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

constexpr int kBlocksPerSheet = 4;

// Looked up with the item number less 1: item 4 is kKinds[3], athletes by society.
struct PrintKind {
  ArchiveId archive;
  bool bySociety;
};

// Item by item; separators have no kind.
const PrintKind kKinds[] = {{ArchiveId::Societies, false}, {}, {ArchiveId::Athletes, false},
                            {ArchiveId::Athletes, true},   {}, {ArchiveId::Officials, false},
                            {ArchiveId::Officials, true}};

std::vector<std::string> printItems() {
  return {std::string(" Stampa lista società       "_cp437), "", " Stampa lista atleti        ",
          std::string(" Stampa atleti per società  "_cp437), "", " Stampa lista dirigenti     ",
          std::string(" Stampa dirigen. per società"_cp437)};
}

void changeSheet(ScreenPainter& screen) {
  pressAKeyNotice(screen, 21, "CAMBIARE IL FOGLIO", Colour::Normal);
  screen.clearRegion(21, 1, 25, 80);
}

}  // namespace

void printList(Session& s, bool bySociety) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  SearchState& search = s.search;
  search.searchKey = bySociety ? keyEntry(s, KeyPrompt::SocietyName) : std::string();
  // Field 2 is SOCIETA in each of the three archives that can be listed.
  search.searchField = 2;
  search.exactMatch = false;
  a.currentRecord = 1;
  if (!searchForward(s)) {
    // A search that finds nothing and one that could not read both return false; searchFailed
    // tells them apart.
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
    // Tested before a block and not after it, so a sheet ends here only if another record follows.
    // Five records give two sheets, while four give one, closed after the loop.
    if (onSheet > kBlocksPerSheet) {
      if (!sheetEnd(run)) return;
      if (mode == 'S') changeSheet(screen);
      onSheet = 1;
    }
    if (!printRecordBlock(s, run)) return;
    ++onSheet;
    more = a.currentRecord < a.slot().recordCount;
    if (more) {
      // Without this step the search would find the record just printed again.
      a.currentRecord += 1;
      more = searchForward(s);
    }
  }
  if (!sheetEnd(run)) return;
  if (search.searchFailed) holdKitError(screen, 24);
}

void printMenu(Session& s) {
  runArchiveMenu(s, {printItems(),
                     std::string("Menù di stampa"_cp437),
                     "Selezionare il tipo di stampa desiderato",
                     {},
                     [](int item) { return kKinds[item - 1].archive; },
                     [&](int item) { printList(s, kKinds[item - 1].bySociety); }});
}

}  // namespace rastelo
