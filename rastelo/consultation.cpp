/*
 * Shows one record on its form and turns function keys into actions on it: correct, step to
 * another match, print, delete, or view a society's members. The actions share the session's
 * current archive, its current record and the search settings, so one that moves any of these has
 * to put the record back before the form is drawn again. The members' view borrows the current
 * archive for a while, and a deletion ends the loop.
 */
#include "rastelo/consultation.hpp"

#include "pc/machine/cp437.hpp"
#include "pc/machine/keyboard.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_key.hpp"
#include "rastelo/deletion.hpp"
#include "rastelo/entry_form.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/saved_archive.hpp"
#include "rastelo/search.hpp"
#include "rastelo/selection_list.hpp"
#include "rastelo/single_record_print.hpp"

namespace rastelo {
namespace {

namespace k = pc::keys;

using namespace pc::literals;

// The societies get a tighter line, because F6 and F7 work only there and have to fit in the same
// row.
void drawKeyHelp(Session& s) {
  ScreenPainter& screen = s.screen;
  screen.clearRegion(25, 1, 25, 80);
  // The parts are put without a position, each following the one before, so the cursor has to
  // start at column 1.
  screen.writer().locate(25, 1);
  std::vector<std::pair<const char*, const char*>> parts;
  if (s.archives.current() == ArchiveId::Societies)
    parts = {{"F1 ", "Corr. "},   {"F2/F3 ", "Av./Ind. "}, {"F4 ", "Stampa "}, {"F5 ", "Cancell. "},
             {" F6 ", "Atleti "}, {"F7 ", "Dirigenti "},   {" F10 ", "term."}};
  else
    parts = {{"F1 ", "Correzione.  "},
             {"F2/F3 ", "Avanti/Indietro. "},
             {"F4 ", "Stampa. "},
             {"F5 ", "Cancell. "},
             {"F10 ", "per terminare."}};
  for (const auto& [key, text] : parts) {
    screen.put(key, Colour::Accent);
    screen.put(text, Colour::Normal);
  }
}

// F2 / F3 found nothing: the notice, and the record that was shown stays.
void notFound(Session& s, double shown) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  screen.beep();
  screen.put(23, 1, "CHIAVE DI RICERCA NON TROVATA", Colour::Accent);
  screen.put(24, 1, "Premere un tasto per continuare", Colour::Accent);
  screen.waitKey();
  // The search started from another record number, so both the number and the record's contents
  // are brought back to those on the form.
  a.currentRecord = shown;
  a.readRecord(a.handles.archive, shown);
  screen.clearRegion(23, 1, 25, 80);
  drawKeyHelp(s);
}

// Step is 1 or -1 and also picks the search direction. The search starts beside the record shown,
// so that it cannot find that record again: from record 8, F2 starts at 9 and F3 at 7.
void nextMatch(Session& s, int step) {
  Archives& a = s.archives;
  const double shown = a.currentRecord;
  // At the first or last record there is nothing to search, and the notice comes at once.
  const bool room = step > 0 ? shown < a.slot().recordCount : shown > 1;
  if (room) {
    a.currentRecord = shown + step;
    if (step > 0 ? searchForward(s) : searchBackward(s)) {
      showConsultedRecord(s);
      return;
    }
  }
  notFound(s, shown);
}

// S or N, in either case; other keys beep.
bool confirmed(ScreenPainter& screen) {
  return pc::waitForAnswer(screen.machine(), "SN", [&] { screen.beep(); }) == 'S';
}

// F5. True when the record was deleted: the consultation ends.
bool deletion(Session& s) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  screen.put(23, 27, "CONFERMA CANCELLAZIONE (S/N)?", Colour::Accent);
  if (!confirmed(screen)) {
    // The question is wiped together with row 25, so the key help has to be drawn again.
    screen.clearRegion(23, 1, 25, 80);
    drawKeyHelp(s);
    return false;
  }
  screen.put(23, 27, "  CANCELLAZIONE IN CORSO...  ", Colour::Accent);
  int& handle = a.handles.archive;
  if (!deleteRecord(s, a.currentRecord)) holdKitError(screen, 24);
  // The archive is closed and opened again whether or not the deletion succeeded, and the
  // descriptors are read for the new handle.
  a.closeArchive(handle);
  if (a.openArchive(handle)) a.loadDescriptors(handle);
  return true;
}

// The athletes or officials with the society's code, on the archive opened in the society's place.
void viewMembers(Session& s, ArchiveId members, const std::string& code) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  const bool athletes = members == ArchiveId::Athletes;
  a.select(members);
  int& handle = a.handles.archive;
  if (!a.openArchive(handle) || !a.loadDescriptors(handle)) {
    holdKitError(screen, 24);
    return;
  }
  // Field 1 of the members holds the society's code. The match is exact, so that a code which is
  // only part of another does not bring in that society's members.
  s.search.searchKey = code;
  s.search.searchField = 1;
  s.search.exactMatch = true;
  s.search.listLayout = 1;
  a.currentRecord = 1;
  // This first search only tells whether there is a member at all: the list is shown after a
  // match, and a search that failed is kept apart from one that found nothing.
  if (searchForward(s)) {
    screen.clearRegion(2, 1, 24, 80);
    screen.put(10, 1, std::string("Selezionare ") + (athletes ? "l'atleta" : "il dirigente") + " da visualizzare",
               Colour::Normal);
    if (selectionList(s)) {
      drawForm(s);
      screen.put(25, 1, "Premere un tasto qualsiasi per tornare alla società, S per stampare i dati"_cp437, Colour::Normal);
      // Only S prints; any other key goes straight back to the society.
      if (pc::answerOf(screen.waitKey(), "S")) {
        printSingleRecord(s);
        screen.put(25, 1, "Premere un tasto per tornare alla società"_cp437, Colour::Normal);
        screen.waitKey();
      }
    }
  } else if (s.search.searchFailed) {
    holdKitError(screen, 24);
  } else {
    screen.beep();
    screen.put(23, 1, std::string("NESSUN ") + (athletes ? "ATLETA" : "DIRIGENTE") + " REGISTRATO APPARTIENE ALLA SOCIETA'",
               Colour::Accent);
    screen.put(24, 1, "Premere un tasto per continuare", Colour::Accent);
    screen.waitKey();
    screen.clearRegion(23, 1, 24, 80);
  }
  a.closeArchive(handle);
}

// F6 / F7: the athletes or officials of the society shown, one of them on its form.
void showMembers(Session& s, ArchiveId members) {
  // Copied while the society is still the current archive; viewMembers selects another.
  const std::string code = s.archives.slot().fieldValues[1];
  {
    // The braces end the life of `society` before the redraw, which depends on the archive that is
    // current then.
    const SavedArchive society(s);
    viewMembers(s, members, code);
  }
  showConsultedRecord(s);
}

}  // namespace

void showConsultedRecord(Session& s) {
  drawForm(s);
  drawKeyHelp(s);
}

void consultRecord(Session& s) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  for (;;) {
    const pc::Key key = screen.waitKey();
    // The function keys arrive as extended keys, so an ordinary character is refused before the
    // scan code is looked at.
    if (!key.extended()) {
      screen.beep();
      continue;
    }
    switch (key.scan) {
      case k::kF1:
        entryForm(s, false);
        // What the file holds, whether the correction was saved or left.
        a.readRecord(a.handles.archive, a.currentRecord);
        showConsultedRecord(s);
        break;
      case k::kF2: nextMatch(s, 1); break;
      case k::kF3: nextMatch(s, -1); break;
      case k::kF4:
        printSingleRecord(s);
        drawKeyHelp(s);
        break;
      case k::kF5:
        // The record on the form is gone, so there is nothing left to consult.
        if (deletion(s)) return;
        break;
      case k::kF6:
      case k::kF7:
        if (a.current() == ArchiveId::Societies) showMembers(s, key.scan == k::kF6 ? ArchiveId::Athletes : ArchiveId::Officials);
        else screen.beep();
        break;
      case k::kF10: return;
      default: screen.beep(); break;
    }
  }
}

}  // namespace rastelo
