/*
 * Runs the full-screen form on which a record of the current archive is typed or corrected. The
 * loop in entryForm edits one field at a time on a padded copy and stores it in the archive slot's
 * field values, which the drawing and the checks then read. F2 goes to submit, where the checks,
 * the society step and the save run in that order and each can stop the rest. The redraw after
 * submit clears the whole screen, so submit holds its messages before it returns.
 */
#include "rastelo/entry_form.hpp"

#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/answer_key.hpp"
#include "pc/runtime/frame.hpp"
#include "rastelo/cascade.hpp"
#include "rastelo/field_dates.hpp"
#include "rastelo/field_editor.hpp"
#include "rastelo/record_saving.hpp"
#include "rastelo/session.hpp"
#include "rastelo/society_link.hpp"

namespace rastelo {
namespace {

namespace k = pc::keys;
using namespace pc::literals;

constexpr int kMaxShown = 76;

// This is also the number of the last field, since fields count from 1. Field 1 is not on the
// form, so the loops over field numbers start at 2.
int fieldsOnForm(const Archives& a) { return static_cast<int>(a.expectedLayout().fields.size()); }

void drawFormKeyHelp(ScreenPainter& screen) {
  screen.clearRegion(25, 1, 25, 80);
  screen.put(25, 1, "↑↓"_cp437, Colour::Accent);
  screen.put(" per muovere il cursore. ", Colour::Normal);
  screen.put("F1", Colour::Accent);
  screen.put(" Aiuto. ", Colour::Normal);
  screen.put("F2", Colour::Accent);
  screen.put(" Registrazione dati. ", Colour::Normal);
  screen.put("F10 ", Colour::Accent);
  screen.put("per terminare.", Colour::Normal);
}

// An empty value prints nothing and leaves old text standing, so the caller must clear the area
// first or pass a value padded with blanks.
void showValue(ScreenPainter& screen, const FieldLayout& f, const std::string& value) {
  screen.put(f.row, f.column, value.substr(0, kMaxShown), Colour::Accent);
}

// Draws over the form and does not restore it; the caller has to redraw once the key is pressed.
void showHelp(ScreenPainter& screen) {
  screen.clearRegion(6, 1, 23, 80);
  screen.put(6, 1, std::string(80, pc::cp437(U'▄')), Colour::Normal);
  for (int row = 7; row <= 20; ++row) {
    screen.put(row, 1, "▌"_cp437, Colour::Normal);
    screen.put(row, 80, "▐"_cp437, Colour::Normal);
  }
  screen.put(21, 1, std::string(80, pc::cp437(U'▀')), Colour::Normal);
  const std::pair<std::string_view, const char*> keys[] = {{"←→     "_cp437, "Spostamento cursore a destra e a sinistra."},
                                                           {"↑↓     "_cp437, "Spostamento cursore di un campo."},
                                                           {"Home   ", "Spostamento cursore a inizio campo."},
                                                           {"End    ", "Spostamento cursore a fine campo."},
                                                           {"Del    ", "Cancellazione carattere sotto il cursore."},
                                                           {"Ins    ", "Modo Inserimento On/Off."}};
  int row = 8;
  for (const auto& [key, text] : keys) {
    screen.put(row++, 18, key, Colour::Accent);
    screen.put(text, Colour::Normal);
  }
  screen.put(15, 2, std::string(78, pc::cp437(U'─')), Colour::Normal);
  auto item = [&](int r, int c, const char* key, const char* text) {
    screen.put(r, c, key, Colour::Accent);
    screen.put(text, Colour::Normal);
  };
  item(17, 8, "F1 - ", "Visualizza Aiuto.");
  item(17, 42, "F2 - ", "Registra i dati.");
  item(18, 8, "F3 - ", "Cancella il campo corrente.");
  item(18, 42, "F4 - ", "Cancella ");
  screen.put("tutti ", Colour::Accent);
  screen.put("i campi.", Colour::Normal);
  item(19, 8, "F10- ", "Ritorna al menu' principale.");
  screen.clearRegion(25, 1, 25, 80);
  screen.put(25, 1, "Battere un tasto per continuare", Colour::Accent);
  screen.waitKey();
}

// "Premere un tasto per continuare" under a message or a kit error, and the key.
void holdMessage(ScreenPainter& screen) {
  screen.put(24, 1, "Premere un tasto per continuare", Colour::Accent);
  screen.waitKey();
}

enum class Check { Good, BadDate, MissingData };

// A wrong date outranks missing data wherever it stands: a blank field is only noted, while a bad
// date returns at once. With field 3 blank and a bad date in field 5 the answer is BadDate. A
// blank date counts as missing, not as wrong, so the user may still choose to save it.
Check checkRecord(Archives& a) {
  const ArchiveSlot& slot = a.slot();
  bool missing = false;
  for (int n = 2; n <= fieldsOnForm(a); ++n) {
    const std::string& value = slot.fieldValues[static_cast<size_t>(n)];
    if (pc::blank(value)) {
      missing = true;
    } else if (slot.fieldTypes[static_cast<size_t>(n)] == 'D' && !checkDate(value)) {
      return Check::BadDate;
    }
  }
  return missing ? Check::MissingData : Check::Good;
}

// C (do not save) or I (save all the same), in either case; other keys beep.
bool insertAllTheSame(ScreenPainter& screen) {
  return pc::waitForAnswer(screen.machine(), "CI", [&] { screen.beep(); }) == 'I';
}

// F2: the checks, the society, the save. True when the record was written.
bool submit(Session& s, bool newRecord) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  switch (checkRecord(a)) {
    case Check::BadDate:
      screen.beep();
      screen.put(23, 1, "ERRORE: FORMATO DATA NON CORRETTO - DEVE ESSERE GG/MM/AA O GG-MM-AA O GG.MM.AA", Colour::Accent);
      screen.put(24, 1, "Premere un tasto per correggere", Colour::Accent);
      screen.waitKey();
      return false;
    case Check::MissingData: {
      screen.beep();
      screen.put(23, 1, "MANCANO UNO O PIU' DATI", Colour::Accent);
      screen.put(24, 1, "Battere  C  per correggere i dati -  I  per inserire ugualmente", Colour::Accent);
      bool insert = insertAllTheSame(screen);
      // The question is wiped before the next step, which may put its own message on these rows.
      screen.clearRegion(23, 1, 24, 80);
      if (!insert) return false;
      break;
    }
    case Check::Good: break;
  }
  switch (societyStep(s, newRecord)) {
    case SocietyStep::NotChosen:
      screen.put(23, 1, "SOCIETA' NON SELEZIONATA: NON E' POSSIBILE EFFETTUARE L'INSERIMENTO", Colour::Accent);
      holdMessage(screen);
      return false;
    // Nothing is printed for this case here, unlike the one above; it only waits for the key.
    case SocietyStep::Failed: holdMessage(screen); return false;
    case SocietyStep::Chosen: break;
  }
  if (int status = saveRecord(a, newRecord); status != 0) {
    // The form's redraw would wipe the kit's line at once.
    a.showKitError(status);
    holdMessage(screen);
    return false;
  }
  if (!newRecord && a.current() == ArchiveId::Societies && !updateCascade(s)) {
    // Saved, but not every athlete or official has the new name yet: saving again finishes it.
    holdMessage(screen);
    // True because the record itself has been written, even though the names that depend on it are
    // not all updated.
    return true;
  }
  screen.put(23, 1, "I DATI SONO STATI REGISTRATI", Colour::Accent);
  screen.timedPause(2);
  return true;
}

}  // namespace

void drawForm(Session& s) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  screen.clearRegion(1, 1, 25, 80);
  screen.put(1, 1, std::string(80, pc::cp437(U'▒')), Colour::Normal);
  screen.put(1, 30, " SOCIETA' SPORTIVE ", Colour::Highlight);
  screen.frame({3, 1, 22, 80}, pc::FrameLine::Double, Colour::Normal, pc::TextWriter::Fill::Blank);
  const auto& fields = a.expectedLayout().fields;
  // Index 0 is field 1, which is left out. The layout counts from 0 and the slot's values from 1,
  // so fields[1] goes with fieldValues[2].
  for (size_t i = 1; i < fields.size(); ++i) screen.put(fields[i].row, fields[i].labelColumn, fields[i].label, Colour::Normal);
  for (size_t i = 1; i < fields.size(); ++i) showValue(screen, fields[i], a.slot().fieldValues[i + 1]);
}

void entryForm(Session& s, bool newRecord) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  const auto& fields = a.expectedLayout().fields;
  const int last = fieldsOnForm(a);
  auto redraw = [&] {
    drawForm(s);
    drawFormKeyHelp(screen);
  };
  redraw();
  int field = 2;
  for (;;) {
    ArchiveSlot& slot = a.slot();
    const auto n = static_cast<size_t>(field);
    const FieldLayout& f = fields[n - 1];
    std::string text = slot.fieldValues[n];
    // The editor takes the field width from the length of the text, so a value that is shorter, or
    // empty after F3 or F4, must be padded first.
    text.resize(static_cast<size_t>(slot.fieldWidths[n]), ' ');
    const pc::Key key = editField(screen, text, f.row, f.column, slot.fieldTypes[n]);
    // Only Enter, Down, Up and F2 call this. With the other keys the edited copy is dropped, and
    // the next pass starts from the value last stored.
    auto store = [&] {
      slot.fieldValues[n] = text;
      showValue(screen, f, text);
    };
    // Enter moves on as Down does.
    const int scan = key.extended() ? key.scan : key.ch == k::kEnter ? k::kDown : 0;
    switch (scan) {
      case k::kDown:
        store();
        // Down from the last field wraps to field 2, and Up from field 2 wraps to the last.
        if (field == last) {
          field = 2;
          redraw();
        } else {
          ++field;
        }
        break;
      case k::kUp:
        store();
        if (field == 2) {
          field = last;
          redraw();
        } else {
          --field;
        }
        break;
      case k::kF1:
        showHelp(screen);
        redraw();
        break;
      case k::kF2:
        // Stored before submit, because the checks and the save read the slot and would miss what
        // was just typed in this field.
        store();
        // After a refused save, or a correction, the cursor stays in the same field; only a saved
        // new record sends it back to the first one.
        if (submit(s, newRecord) && newRecord) field = 2;
        redraw();
        break;
      // No redraw is needed: the next pass pads the empty value to the field width and the editor
      // prints those blanks over the old text.
      case k::kF3: slot.fieldValues[n].clear(); break;
      case k::kF4:
        // Field 1 keeps its value, as the user cannot see or retype it here.
        for (int i = 2; i <= last; ++i) slot.fieldValues[static_cast<size_t>(i)].clear();
        field = 2;
        redraw();
        break;
      case k::kF10: return;
      default: screen.beep(); break;
    }
  }
}

}  // namespace rastelo
