/*
 * Runs the search menu as a loop in which the chosen row supplies the prompt, the field and the
 * list layout of one search. A search opens the archive, takes the key, scans from the first
 * record and shows a single match at once or several through the selection list. The steps hand
 * the result on through the session's search state and current record, so their order matters.
 */
#include "rastelo/search_menu.hpp"

#include <optional>
#include <vector>

#include "pc/machine/cp437.hpp"
#include "rastelo/consultation.hpp"
#include "rastelo/key_entry.hpp"
#include "rastelo/menu_panel.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/search.hpp"
#include "rastelo/selection_list.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

struct SearchKind {
  std::string_view item;
  std::optional<KeyPrompt> prompt;  // none: the key is empty, every record matches
  int field;
  int listLayout;
};

std::vector<SearchKind> kindsOf(ArchiveId id) {
  if (id == ArchiveId::Societies)
    return {{" Società                    "_cp437, KeyPrompt::SocietyName, 2, 1},
            {" Sport                      ", KeyPrompt::Sport, 3, 2},
            {" Tutti i dati               ", std::nullopt, 10, 3}};
  // The layout puts the column searched first in the selection list: a birth date search uses 2,
  // which starts with the date. In the rows without a prompt the field decides no match, as the
  // key is empty.
  return {{" Cognome                    ", KeyPrompt::Surname, 3, 1},
          {" Data di Nascita            ", KeyPrompt::BirthDate, 5, 2},
          {" Numero Cartellino          ", KeyPrompt::Card, fieldNumber(id, "N_CARTELL"), 3},
          {" Tutti i dati               ", std::nullopt, 3, 4}};
}

void showPanel(ScreenPainter& screen, ArchiveId id) {
  const std::string_view archive = id == ArchiveId::Societies  ? "Società"_cp437
                                   : id == ArchiveId::Athletes ? "Atleti"
                                                               : "Dirigenti";
  screen.put(3, 1, std::string("Menù Ricerca "_cp437) + std::string(archive), Colour::Accent);
  screen.put(4, 1, std::string(45, pc::cp437(U'─')), Colour::Accent);
  screen.put(5, 1, "Selezionare il tipo di ricerca desiderato", Colour::Normal);
}

// One search of the chosen kind, from the key to the end of the consultation. False when the
// archive has no records: back to the main menu.
bool search(Session& s, ArchiveId id, const SearchKind& kind) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  a.select(id);
  int& handle = a.handles.archive;
  if (!a.openArchive(handle)) {
    // True keeps the menu up after an error, so the user can choose again.
    holdKitError(screen, 24);
    return true;
  }
  if (a.slot().recordCount == 0) {
    noRecordsNotice(screen, a.currentFile(), 13);
    a.closeArchive(handle);
    return false;
  }
  if (!a.loadDescriptors(handle)) {
    holdKitError(screen, 24);
    return true;
  }
  SearchState& st = s.search;
  // The search state is shared by the whole run, so what the scans and the list read from it is
  // set afresh here, not left from an earlier search.
  st.searchKey = kind.prompt ? keyEntry(s, *kind.prompt) : std::string();
  st.searchField = kind.field;
  st.listLayout = kind.listLayout;
  st.exactMatch = false;
  // The count is above zero here, which makes record 1 a valid start for the scan.
  a.currentRecord = 1;
  if (!searchForward(s)) {
    if (st.searchFailed) holdKitError(screen, 24);
    else keyNotFoundNotice(screen);
  } else {
    // This scans a second time and sets searchFailed anew, so the flag is tested again before
    // anything is shown.
    const bool several = anotherMatchFollows(s);
    if (st.searchFailed) {
      holdKitError(screen, 24);
    } else if (!several || selectionList(s)) {
      showConsultedRecord(s);
      consultRecord(s);
    }
  }
  a.closeArchive(handle);
  return true;
}

}  // namespace

void searchMenu(Session& s, ArchiveId id) {
  const std::vector<SearchKind> kinds = kindsOf(id);
  std::vector<std::string> items;
  items.reserve(kinds.size());
  // The items keep the order of the kinds, so that choice n stands for kinds[n - 1].
  for (const auto& k : kinds) items.emplace_back(k.item);
  MenuPanel menu(s.screen, items);
  int selected = 1;
  for (;;) {
    const int choice = menu.choose(selected, [&](int) { showPanel(s.screen, id); });
    if (choice == 0 || !search(s, id, kinds[static_cast<size_t>(choice - 1)])) return;
  }
}

}  // namespace rastelo
