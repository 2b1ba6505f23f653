/*
 * Draws a warning box with its heading and seven lines, then holds the program until a key
 * arrives.
 */
#include "menu/protection_message.hpp"

#include <string>

#include "menu/box.hpp"
#include "menu/session.hpp"
#include "pc/machine/machine.hpp"

namespace menu {

void showProtectionMessage(Session& s) {
  drawBox(s, 7, 22, 17, 58);
  printAt(s, 8, 35, "ATTENZIONE");
  static constexpr const char* lines[] = {
      "Perche' i programmi contenuti",
      "in  questo  disco  funzionino",
      "correttamente occorre che  il",
      "disco non sia protetto  dalla",
      "scrittura.",
      "Togliete la protezione quindi",
      "premete un tasto qualsiasi.",
  };
  int row = 10;
  for (const char* line : lines) printAt(s, row++, 25, line);
  s.machine.readKey();
  // Thirty blanks from column 25 cover the longest line, 29 characters, and the heading at columns
  // 35 to 44.
  for (int r = 8; r <= 16; ++r) printAt(s, r, 25, std::string(30, ' '));
}

}  // namespace menu
