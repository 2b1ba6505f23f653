#include "rastelo/notices.hpp"

#include "rastelo/screen.hpp"

namespace rastelo {

void showEmptyArchiveNotice(Screen& screen, int row, const std::string& fileName) {
  screen.beep();
  screen.put(row, 1, "NESSUN RECORD INSERITO NELL'ARCHIVIO " + fileName, Colour::Accent);
  screen.put(row + 1, 1, "Premere un tasto per tornare al menu' principale", Colour::Accent);
  screen.waitKey();
}

void holdKitError(Screen& screen) {
  screen.put(22, 1, "Premere un tasto per continuare", Colour::Normal);
  screen.waitKey();
}

}  // namespace rastelo
