#pragma once
#include <string>
#include <string_view>

namespace rastelo {

class ScreenPainter;
enum class Colour;

// A beep, the message at the row, "Premere un tasto per continuare" on the next, and a key.
void pressAKeyNotice(ScreenPainter& screen, int row, std::string_view message, Colour colour);

// An archive without records: the notice at the row and the key that takes the user back to
// the main menu.
void noRecordsNotice(ScreenPainter& screen, const std::string& fileName, int row);

// No record matches the key: the notice on rows 21-22, a key, rows 13-25 cleared.
void keyNotFoundNotice(ScreenPainter& screen);

// Keeps the kit's error line of row 25 on the screen until a key, where a redraw would wipe it.
void holdKitError(ScreenPainter& screen, int row);

}  // namespace rastelo
