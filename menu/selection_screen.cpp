/*
 * Paints the selection screen and runs the key loop that moves a highlight bar over the catalogue
 * until RETURN. The loop's position must match the bar on screen, so a full redraw, which
 * highlights entry 0, also sets the position back to 0. While no key is waiting, a timer changes
 * the advertisement panel. The colour choice is kept in the session, where the other screens read
 * it.
 */
#include "menu/selection_screen.hpp"

#include <string>

#include "menu/advertisement.hpp"
#include "menu/catalogue.hpp"
#include "menu/magazine_settings.hpp"
#include "menu/session.hpp"
#include "menu/version_box.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_key.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/pause.hpp"

namespace menu {

using namespace pc::literals;
namespace {

constexpr double kPanelSeconds = 18;

// A double frame split at column 40 by a single line; single rules under the catalogue (left) and
// the banner (right) join the frame and the divider.
void drawFrame(Session& s) {
  constexpr int kDivider = 40;
  s.writer.frame({1, 1, 24, 79}, pc::FrameLine::Double);
  printAt(s, 1, kDivider, "╤"_cp437);
  for (int row = 2; row <= 23; ++row) printAt(s, row, kDivider, "│"_cp437);
  printAt(s, 24, kDivider, "╧"_cp437);
  // 38 characters fill columns 2 to 39 on the left and 41 to 78 on the right, so the joining
  // pieces land exactly on the frame and the divider.
  const std::string singleLine(38, pc::cp437(U'─'));
  printAt(s, 19, 1, "╟"_cp437 + singleLine + "┤"_cp437);
  printAt(s, 6, kDivider, "├"_cp437 + singleLine + "╢"_cp437);
}

void showTitle(Session& s, int entry, bool highlighted) {
  const ColourSet& c = s.colours();
  if (highlighted) {
    s.writer.color(kHighlightText, c.instructions);
  } else {
    s.writer.color(c.titles, c.background);
  }
  printAt(s, 7 + entry, 10, catalogue()[static_cast<size_t>(entry)].title);
}

}  // namespace

void drawSelectionScreen(Session& s) {
  s.machine.video().setMode(3);  // a monochrome adapter takes its own text mode
  s.writer.showCursor(false);
  const ColourSet& c = s.colours();
  s.writer.color(c.clearing, c.background);
  s.writer.cls();

  s.writer.color(c.frame, c.background);
  drawFrame(s);

  s.writer.color(c.instructions, c.background);
  printAt(s, 20, 4, "usa le frecce per ");
  printAt(s, 21, 4, "selezionare il programma.");
  printAt(s, 22, 4, "RETURN per confermare.");
  printAt(s, 23, 4, "Premi <C>olore o <M>onocromatico.");

  s.writer.color(c.issue, c.background);
  // Centred on column 16 with halves rounded to even: a length of 1 gives 15.5 and so column 16, a
  // length of 3 gives 14.5 and so column 14.
  double numberLength = static_cast<double>(pc::formatNumber(settings::kIssueNumber).size());
  printAt(s, 2, static_cast<int>(pc::roundHalfEven(16 - numberLength / 2)),
          "Numero " + pc::printedNumber(settings::kIssueNumber));
  // The present date has 23 characters: 19 - 11.5 = 7.5, which rounds to column 8.
  double dateLength = static_cast<double>(settings::kIssueDate.size());
  printAt(s, 3, static_cast<int>(pc::roundHalfEven(19 - dateLength / 2)), settings::kIssueDate);

  for (int entry = 0; entry < kEntryCount; ++entry) showTitle(s, entry, false);
  showTitle(s, 0, true);

  s.writer.color(c.instructions, c.background);
  printAt(s, 2, 49, "Quintara");
  printAt(s, 4, 51, "la prima rivista");
  printAt(s, 5, 46, "con disco programmi da 3,5\"");

  drawAdvertPanel(s);
}

int chooseEntry(Session& s) {
  drawSelectionScreen(s);
  int selected = 0;
  pc::DayTimer panelTimer(s.machine);
  // The redraw has just put up a fresh panel and the bar on entry 0, so the timer and the position
  // start again with it.
  auto redraw = [&] {
    drawSelectionScreen(s);
    selected = 0;
    panelTimer.restart();
  };
  for (;;) {
    if (!s.machine.keyWaiting()) {
      if (panelTimer.elapsed() > kPanelSeconds) {
        drawAdvertPanel(s);
        panelTimer.restart();
      } else {
        // Returns on a key or when the time is up; the loop then looks at both again.
        panelTimer.waitForKeyUntil(kPanelSeconds);
      }
      continue;
    }
    const pc::Key key = *s.machine.pollKey();
    if (key.ch == pc::keys::kEnter) return selected;
    if (auto answer = pc::answerOf(key, "CM")) {
      // startMonochrome is left alone, so switching colours here does not change the outcome of
      // the graphics check.
      s.monochrome = *answer == 'M';
      redraw();
      continue;
    }
    // The old title goes back to normal colours before the position changes; the new one is
    // highlighted at the end of the pass.
    showTitle(s, selected, false);
    // the keypad's 8 and 2 with NumLock on move the bar like the arrows
    const bool up = key.extended() ? key.scan == pc::keys::kUp : key.ch == '8';
    const bool down = key.extended() ? key.scan == pc::keys::kDown : key.ch == '2';
    if (up) {
      // The bar stops at the first and last entries and does not wrap round.
      if (selected > 0) --selected;
    } else if (down) {
      if (selected < kEntryCount - 1) ++selected;
    } else if (key.extended() && key.scan == pc::keys::kAltF10) {
      showVersionBox(s);
      redraw();
    }
    showTitle(s, selected, true);
  }
}

}  // namespace menu
