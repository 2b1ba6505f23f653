/*
 * Turns the status codes of the inherited file steps into true or false for the screens, with the
 * failure shown before false is returned.
 */
#include "rastelo/archives.hpp"

#include "pc/machine/strings.hpp"
#include "pc/runtime/number_format.hpp"
#include "rastelo/screen_painter.hpp"

namespace rastelo {

Archives::Archives(ScreenPainter& screen, dbase::Kit& kit) : ArchiveFiles(kit), screen_(screen) {}

bool Archives::closeArchive(int& handle) {
  if (close(handle) == 0) return true;
  screen_.beep();
  screen_.put(21, 1, "ERRORE DI CREAZIONE FILE " + std::string(pc::trim(currentFile(), " ")), Colour::Normal);
  screen_.put(22, 1, "Premere un tasto per continuare", Colour::Normal);
  screen_.waitKey();
  return false;
}

void Archives::showKitError(int code) {
  std::string text = pc::formatNumber(code) + " " + dbase::dbErrorText(code);
  // Padded or cut to 73, so that with the six characters of "ERROR:" the message covers 79 columns
  // and anything a longer one left there.
  text.resize(73, ' ');
  screen_.put(25, 1, "ERROR:", Colour::Accent);
  screen_.put(text, Colour::Normal);
  screen_.beep();
}

bool Archives::reported(int status) {
  if (status == 0) return true;
  showKitError(status);
  return false;
}

}  // namespace rastelo
