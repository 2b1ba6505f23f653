/*
 * Asks the user for one search key and returns it once it has a usable form. keyEntry takes the
 * wording and entry area from layoutOf, then loops: drawBox paints the box, the typed line is put
 * in upper case, and the test for the prompt either returns it or calls refuse and starts over.
 * The loop has no exit for cancelling, so a caller gets back a key that passed its test.
 */
#include "rastelo/key_entry.hpp"

#include "pc/machine/cp437.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/frame.hpp"
#include "pc/runtime/text_writer.hpp"
#include "rastelo/field_dates.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

struct PromptLayout {
  std::string_view text;
  int column;
  std::string initial;
};

PromptLayout layoutOf(KeyPrompt prompt) {
  // The entry column leaves two blanks after the text, which starts at column 9: the 19 characters
  // of "Inserire il cognome" end at column 27, so the key starts at 30. A changed wording needs
  // its column counted again.
  switch (prompt) {
    case KeyPrompt::SocietyName: return {"Inserire il nome della società"_cp437, 41, std::string(20, ' ')};
    case KeyPrompt::Surname: return {"Inserire il cognome", 30, std::string(20, ' ')};
    case KeyPrompt::Sport: return {"Inserire lo sport", 28, std::string(20, ' ')};
    case KeyPrompt::BirthDate: return {"Inserire la data di nascita", 38, "  -  -  "};
    case KeyPrompt::Card: break;
  }
  return {"Inserire il Numero Cartellino", 40, std::string(10, ' ')};
}

void refuse(ScreenPainter& screen, const std::vector<const char*>& lines) {
  screen.beep();
  int row = 21;
  for (const char* line : lines) screen.put(row++, 1, line, Colour::Normal);
  screen.put(row, 1, "Premere un tasto per continuare", Colour::Normal);
  screen.waitKey();
}

// Clearing down to row 25 also removes what refuse wrote from row 21 on in the round before.
void drawBox(ScreenPainter& screen, const PromptLayout& layout) {
  screen.clearRegion(13, 1, 25, 80);
  screen.frame({13, 7, 15, 75}, pc::FrameLine::Double, Colour::Normal, pc::TextWriter::Fill::Blank);
  screen.put(14, 9, layout.text, Colour::Normal);
  screen.put(14, layout.column, layout.initial, Colour::Highlight);
}

}  // namespace

std::string keyEntry(Session& s, KeyPrompt prompt) {
  ScreenPainter& screen = s.screen;
  const PromptLayout layout = layoutOf(prompt);
  for (;;) {
    drawBox(screen, layout);
    screen.writer().locate(14, layout.column);
    screen.use(Colour::Highlight);
    // Room to the end of the row: a key too long must be typed to be refused.
    std::string key = pc::upper(pc::inputLine(s.machine, screen.writer(), static_cast<size_t>(80 - layout.column)));
    screen.writer().showCursor(false);
    switch (prompt) {
      case KeyPrompt::BirthDate:
        if (checkDate(key)) {
          // Both 01/06/89 and 01.06.89 become 01-06-89.
          key[2] = key[5] = '-';
          return key;
        }
        refuse(screen, {"ERRORE: LA DATA NON E' CORRETTA", "IL FORMATO DEVE ESSERE GG/MM/AA OPPURE GG-MM-AA OPPURE GG.MM.AA"});
        break;
      case KeyPrompt::Card:
        if (!key.empty() && key.size() <= 10) return key;
        refuse(screen, {"ERRORE: LA LUNGHEZZA DELLA CHIAVE DI RICERCA DEVE ESSERE > 0 E < 11"});
        break;
      default:
        // 20 is the width of SOCIETA, COGNOME and SPORT in the layouts, as the 10 of the card test
        // is that of N_CARTELL.
        if (!key.empty() && key.size() <= 20) return key;
        refuse(screen, {"ERRORE: LA LUNGHEZZA DELLA CHIAVE DI RICERCA DEVE ESSERE > 0 E < 21"});
        break;
    }
  }
}

}  // namespace rastelo
