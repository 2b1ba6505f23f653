#pragma once
#include <string>

namespace rastelo {

class Screen;

// Beep, "NESSUN RECORD INSERITO NELL'ARCHIVIO " and the file name at the row, the way back to the
// main menu on the next, and a key.
void showEmptyArchiveNotice(Screen& screen, int row, const std::string& fileName);

// After an archive failed to open (its kit error line is on row 25): the way back to the main
// menu at the row, and a key, so the error is read before the menu is drawn over it.
void waitAfterFailedOpen(Screen& screen, int row);

}  // namespace rastelo
