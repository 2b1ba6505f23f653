#pragma once
#include <string>

namespace rastelo {

class Screen;

// Beep, "NESSUN RECORD INSERITO NELL'ARCHIVIO " and the file name at the row, the way back to the
// main menu on the next, and a key.
void showEmptyArchiveNotice(Screen& screen, int row, const std::string& fileName);

// The kit's error line does not wait, and a menu's redraw would wipe it unread: a prompt on
// row 22 and a key.
void holdKitError(Screen& screen);

}  // namespace rastelo
