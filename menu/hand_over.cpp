/*
 * Ends the menu by writing the batch file that says what runs next, and the state file that keeps
 * the menu's settings. `loadProgram` and `sayFarewell` both go through `handOver` and differ in
 * the batch text and in the two steps run before and after it is written. The colour set in the
 * second step is still in force when `handOver` clears the screen.
 */
#include "menu/hand_over.hpp"

#include <functional>
#include <string>

#include "menu/box.hpp"
#include "menu/catalogue.hpp"
#include "menu/menu_session.hpp"
#include "menu/protection_message.hpp"
#include "menu/state_file.hpp"
#include "pc/machine.hpp"
#include "pc/number_format.hpp"
#include "pc/pause.hpp"

namespace menu {
namespace {

constexpr double kLoadingSeconds = 2;

pc::DosError writeState(MenuSession& s) {
  return s.machine.disk().writeFile(kStateFileName, formatStateFile({s.monochrome, s.advertIndex}));
}

void showLoadingPanel(MenuSession& s, const CatalogueEntry& entry) {
  const ColourSet& c = s.colours();
  s.writer.color(c.warning, c.background);
  s.printAt(8, 35, "  CARICO  ");
  std::string_view title = shortTitle(entry);
  double length = static_cast<double>(title.size());
  // Centres the title around column 40: with 17 characters, 40 - 8.5 = 31.5 is rounded to 32.
  s.printAt(9, static_cast<int>(pc::roundHalfEven(40 - length / 2)), title);
  s.printAt(11, 25, "Sono necessari almeno:");
  s.printAt(12, 25, std::string(entry.ramKbytes) + " Kbyte di RAM");
  int lastRow = 12;
  if (!fieldSaysNo(entry.usesPrinter)) s.printAt(lastRow = 13, 25, "Stampante 80 colonne (opz.)");
  // Blanks the rest of the panel, from row 13 or, under a printer line, from row 14, so that a
  // repeated attempt leaves nothing old there.
  for (int row = lastRow + 1; row <= 16; ++row) s.printAt(row, 25, std::string(31, ' '));
}

// Waits the loading pause; a key ends it early and is taken.
void loadingPause(MenuSession& s) {
  pc::timedPause(s.machine, kLoadingSeconds);
}

}  // namespace

std::string programBatch(const CatalogueEntry& entry) {
  return "ECHO Ancora un attimo\r\n" + std::string(entry.programName) + "\r\nquintara\r\n";
}

std::string farewellBatch() { return "Type addio.txt\r\n"; }

namespace {

// The ending both hand-overs share: `program.bat`, what comes between, `menu.ini`, the cleared
// screen; a write-protected disk brings the protection message and the whole try again.
bool handOver(MenuSession& s, const std::string& batch, const std::function<void()>& beforeBatch,
              const std::function<void()>& afterBatch) {
  for (;;) {
    // Keys typed ahead are thrown away, or one of them would cut the loading pause short.
    s.machine.discardKeys();
    beforeBatch();
    pc::DosError error = s.machine.disk().writeFile(kBatchFileName, batch);
    if (error == pc::DosError::None) {
      // Runs only once the batch file is written, so no loading pause is spent on a failed
      // attempt.
      afterBatch();
      error = writeState(s);
    }
    if (error == pc::DosError::None) {
      s.writer.cls();
      s.writer.showCursor(true);
      return true;
    }
    // Only write protection is worth another try. The loop then starts from the top, so a failure
    // at `menu.ini` writes `program.bat` again too.
    if (error != pc::DosError::WriteProtected) return false;
    showProtectionMessage(s);
  }
}

}  // namespace

bool loadProgram(MenuSession& s, const CatalogueEntry& entry) {
  // The box is drawn once, outside the retry loop; later attempts redraw just the texts in it.
  drawBox(s, 7, 22, 17, 58);
  return handOver(
      s, programBatch(entry), [&] { showLoadingPanel(s, entry); },
      [&] {
        s.writer.color(s.colours().waiting, s.colours().background);
        loadingPause(s);
      });
}

bool sayFarewell(MenuSession& s) {
  // Nothing is shown before the write, so the first step is empty; the farewell colour comes only
  // after it.
  return handOver(
      s, farewellBatch(), [] {},
      [&] {
        s.writer.color(s.colours().farewell, s.colours().background);
        s.writer.cls();
      });
}

}  // namespace menu
