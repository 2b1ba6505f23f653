#include "rastelo/notices.hpp"

#include "rastelo/screen.hpp"

namespace rastelo {
namespace {

constexpr const char* kBackToMainMenu = "Premere un tasto per tornare al menu' principale";

}  // namespace

void showEmptyArchiveNotice(Screen& screen, int row, const std::string& fileName) {
  screen.beep();
  screen.put(row, 1, "NESSUN RECORD INSERITO NELL'ARCHIVIO " + fileName, Colour::Accent);
  screen.put(row + 1, 1, kBackToMainMenu, Colour::Accent);
  screen.waitKey();
}

void waitAfterFailedOpen(Screen& screen, int row) {
  screen.put(row, 1, kBackToMainMenu, Colour::Accent);
  screen.waitKey();
}

}  // namespace rastelo
