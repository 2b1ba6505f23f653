/*
 * Copies the current society's name into the members that carry its code, first the athletes, then
 * the officials. Each archive is opened, searched from record 1 and closed again, and the first
 * failure ends the work.
 */
#include "rastelo/cascade.hpp"

#include "rastelo/record_saving.hpp"
#include "rastelo/saved_archive.hpp"
#include "rastelo/search.hpp"

namespace rastelo {

bool updateCascade(Session& s) {
  Archives& a = s.archives;
  ScreenPainter& screen = s.screen;
  const SavedArchive society(s);
  // Copied before the loop selects another archive, because slot() then gives that one's fields.
  const std::string code = a.slot().fieldValues[1];
  const std::string name = a.slot().fieldValues[2];

  bool ok = true;
  for (ArchiveId members : {ArchiveId::Athletes, ArchiveId::Officials}) {
    a.select(members);
    int& handle = a.handles.archive;
    handle = 0;
    ok = a.openArchive(handle) && a.loadDescriptors(handle);
    if (ok) {
      screen.put(23, 1, std::string("AGGIORNAMENTO ") + (members == ArchiveId::Athletes ? "ATLETI" : "DIRIGENTI") + " IN CORSO",
                 Colour::Normal);
      s.search.searchKey = code;
      s.search.searchField = 1;
      s.search.exactMatch = true;
      a.currentRecord = 1;
      bool found = searchForward(s);
      ok = !s.search.searchFailed;
      while (found && ok) {
        a.slot().fieldValues[2] = name;
        if (int status = saveRecord(a, false); status != 0) {
          a.showKitError(status);
          ok = false;
          break;
        }
        // A match in the last record ends the search: with 5 records, the next start would be
        // record 6.
        if (a.currentRecord >= a.slot().recordCount) break;
        a.currentRecord += 1;
        found = searchForward(s);
        if (s.search.searchFailed) ok = false;
      }
    }
    // Closed after a failure too, so that no archive stays open when the loop is left.
    if (!a.closeArchive(handle)) ok = false;
    if (!ok) break;
  }
  screen.clearRegion(23, 1, 24, 80);
  return ok;
}

}  // namespace rastelo
