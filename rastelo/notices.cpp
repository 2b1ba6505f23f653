/*
 * Writes short messages and then blocks in waitKey, so that the caller's next redraw cannot wipe
 * them before the user has seen them.
 */
#include "rastelo/notices.hpp"

#include "rastelo/screen_painter.hpp"

namespace rastelo {

void noRecordsNotice(ScreenPainter& screen, const std::string& fileName, int row) {
  screen.beep();
  screen.put(row, 1, "NESSUN RECORD INSERITO NELL'ARCHIVIO ", Colour::Normal);
  // No position is given: the name goes on at the cursor, right after the trailing blank of the
  // text before it.
  screen.put(fileName, Colour::Accent);
  screen.put(row + 1, 1, "Premere un tasto per tornare al menu' principale", Colour::Normal);
  screen.waitKey();
}

void pressAKeyNotice(ScreenPainter& screen, int row, std::string_view message, Colour colour) {
  screen.beep();
  screen.put(row, 1, message, colour);
  screen.put(row + 1, 1, "Premere un tasto per continuare", colour);
  screen.waitKey();
}

void keyNotFoundNotice(ScreenPainter& screen) {
  pressAKeyNotice(screen, 21, "CHIAVE DI RICERCA NON TROVATA", Colour::Normal);
  // Starts at row 13, well above the notice, so that what was drawn there for the search goes too.
  screen.clearRegion(13, 1, 25, 80);
}

void holdKitError(ScreenPainter& screen, int row) {
  screen.put(row, 1, "Premere un tasto per continuare", Colour::Normal);
  screen.waitKey();
}

}  // namespace rastelo
