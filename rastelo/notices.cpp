#include "rastelo/notices.hpp"

#include "rastelo/screen.hpp"

namespace rastelo {

void noRecordsNotice(Screen& screen, const std::string& fileName, int row) {
  screen.beep();
  screen.put(row, 1, "NESSUN RECORD INSERITO NELL'ARCHIVIO ", Colour::Normal);
  screen.put(fileName, Colour::Accent);
  screen.put(row + 1, 1, "Premere un tasto per tornare al menu' principale", Colour::Normal);
  screen.waitKey();
}

void keyNotFoundNotice(Screen& screen) {
  screen.beep();
  screen.put(21, 1, "CHIAVE DI RICERCA NON TROVATA", Colour::Normal);
  screen.put(22, 1, "Premere un tasto per continuare", Colour::Normal);
  screen.waitKey();
  screen.clearRegion(13, 1, 25, 80);
}

void holdKitError(Screen& screen, int row) {
  screen.put(row, 1, "Premere un tasto per continuare", Colour::Normal);
  screen.waitKey();
}

}  // namespace rastelo
