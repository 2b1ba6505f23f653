/*
 * Offers six kinds of sort in a menu and hands the chosen one to sortArchive as a key field
 * number. The item texts and the table of kinds run in parallel, separators included, and both
 * callbacks index the table by item number less one, so an entry added to one list needs its
 * counterpart at the same place in the other.
 */
#include "rastelo/sort_menu.hpp"

#include <string>
#include <vector>

#include "pc/machine/cp437.hpp"
#include "rastelo/archive_menu.hpp"
#include "rastelo/session.hpp"
#include "rastelo/sort_archive.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

struct SortKind {
  ArchiveId archive;
  // Counted from 1, as the kit counts fields: item 4 reads kKinds[3] and sorts athletes by field
  // 3, the surname.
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

void showWarning(ScreenPainter& screen) {
  screen.put(14, 1, "Attenzione:", Colour::Accent);
  const char* const lines[] = {"L'operazione di ordinamento puo' risultare piuttosto lunga se vi sono molti",
                               "dati da ordinare nel file.",
                               "Controllare inoltre, prima  dell'ordinamento, se esiste su disco spazio per",
                               "l'ordinamento,  che produce come risultato due file, il file ordinato e una",
                               "copia del vecchio file, con suffisso .BAK."};
  // The five lines fill rows 15 to 19; a failed sort clears the last two for its message.
  int row = 15;
  for (const char* line : lines) screen.put(row++, 1, line, Colour::Normal);
}

}  // namespace

void sortMenu(Session& s) {
  runArchiveMenu(
      s, {sortItems(), std::string("Menù di ordinamento"_cp437), "Selezionare il tipo di ordinamento desiderato", showWarning,
          [](int item) { return kKinds[item - 1].archive; }, [&](int item) { sortArchive(s, kKinds[item - 1].keyField); }});
}

}  // namespace rastelo
