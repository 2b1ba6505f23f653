/*
 * Writes the batch file that carries on after the menu, saves the menu's state and leaves a
 * cleared screen. loadProgram and sayFarewell differ in the batch text and in the steps they pass
 * to handOver, which runs them around the writing. True means that both writes succeeded; a
 * write-protected disk starts the loop over after the message, and another error gives false.
 */
#include "menu/hand_over.hpp"

#include <functional>
#include <string>

#include "menu/box.hpp"
#include "menu/catalogue.hpp"
#include "menu/protection_message.hpp"
#include "menu/session.hpp"
#include "menu/state_file.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/pause.hpp"

namespace menu {
namespace {

constexpr double kLoadingSeconds = 2;

void showLoadingPanel(Session& s, const CatalogueEntry& entry) {
  const ColourSet& c = s.colours();
  s.writer.color(c.warning, c.background);
  printAt(s, 8, 35, "  CARICO  ");
  std::string_view title = shortTitle(entry);
  double length = static_cast<double>(title.size());
  // The middle is column 40: a title of 18 characters starts at 31, and one of 17 at 31.5, rounded
  // to 32.
  printAt(s, 9, static_cast<int>(pc::roundHalfEven(40 - length / 2)), title);
  printAt(s, 11, 25, "Sono necessari almeno:");
  printAt(s, 12, 25, std::string(entry.ramKbytes) + " Kbyte di RAM");
  int lastRow = 12;
  if (!fieldSaysNo(entry.usesPrinter)) printAt(s, lastRow = 13, 25, "Stampante 80 colonne (opz.)");
  // The rows left under the texts are blanked as well, since a new try draws over what the box
  // already holds.
  for (int row = lastRow + 1; row <= 16; ++row) printAt(s, row, 25, std::string(31, ' '));
}

// Waits the loading pause; a key ends it early and is taken.
void loadingPause(Session& s) { pc::timedPause(s.machine, kLoadingSeconds); }

}  // namespace

std::string programBatch(const CatalogueEntry& entry) {
  return "ECHO Ancora un attimo\r\n" + std::string(entry.programName) + "\r\nquintara\r\n";
}

std::string farewellBatch() { return "Type addio.txt\r\n"; }

namespace {

// The ending both hand-overs share: `program.bat`, what comes between, `menu.ini`, the cleared
// screen; a write-protected disk brings the protection message and the whole try again.
bool handOver(Session& s, const std::string& batch, const std::function<void()>& beforeBatch,
              const std::function<void()>& afterBatch) {
  for (;;) {
    // Keys typed earlier would cut the loading pause short, so they are dropped before each try.
    s.machine.discardKeys();
    beforeBatch();
    pc::DosError error = s.machine.disk().writeFile(kBatchFileName, batch);
    if (error == pc::DosError::None) {
      afterBatch();
      // A write-protected disk here counts like one at the batch file: the next try writes both
      // again.
      error = saveState(s);
    }
    if (error == pc::DosError::None) {
      s.writer.cls();
      s.writer.showCursor(true);
      return true;
    }
    if (error != pc::DosError::WriteProtected) return false;
    showProtectionMessage(s);
  }
}

}  // namespace

bool loadProgram(Session& s, const CatalogueEntry& entry) {
  // The box is drawn once, outside the retries, which repeat just the panel inside it.
  drawBox(s, 7, 22, 17, 58);
  return handOver(
      s, programBatch(entry), [&] { showLoadingPanel(s, entry); },
      [&] {
        s.writer.color(s.colours().waiting, s.colours().background);
        loadingPause(s);
      });
}

bool sayFarewell(Session& s) {
  return handOver(
      s, farewellBatch(), [] {},
      [&] {
        s.writer.color(s.colours().farewell, s.colours().background);
        s.writer.cls();
      });
}

}  // namespace menu
