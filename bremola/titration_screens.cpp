/*
 * Holds the screens around the titration graph: the switch to graphics mode, the indicator menu,
 * the comparison of curves and the table of values. They compute no chemistry but show what
 * earlier runs left in the session's TitrationMemory. A graph screen calls enterGraphics first,
 * draws its axes and curves, and ends in runIndicatorMenu, which keeps the graph up until the user
 * presses 9.
 */
#include "bremola/titration_screens.hpp"

#include <array>
#include <string>

#include "bremola/colours.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/titration_graph.hpp"
#include "bremola/wait_for_key.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_key.hpp"
#include "pc/runtime/graphics/graphics.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/number_mask.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

constexpr int kGraphicsMode = 6;  // 640 x 200, two colours

void tableTitle(Session& s) {
  printAt(s, 1, 26, " Tavola dei valori di ml e pH "_cp437, colour::kRed, colour::kWhite);
  // Left set for the table rows, which are printed without a colour of their own.
  setColour(s, colour::kCyan);
}

}  // namespace

bool enterGraphics(Session& s, pc::Graphics& g) {
  s.writer.cls();
  if (g.setMode(kGraphicsMode)) return true;
  clearTextScreen(s);
  printAt(s, 10, 10, "Attenzione per visualizzare le curve di titolazione"_cp437);
  printAt(s, 11, 10, "le curve di titolazione e' richiesta"_cp437);
  printAt(s, 12, 10, "l'interfaccia grafica "_cp437);
  printAt(s, 13, 10, "Premere un tasto"_cp437);
  s.machine.readKey();
  return false;
}

void runIndicatorMenu(Session& s, pc::Graphics& g) {
  printAt(s, 19, 1, "Scelta dell'indicatore:"_cp437);
  printAt(s, 21, 1, "1 - Fenolftaleina      2 - Metilarancio      3 - Rosso di metile"_cp437);
  printAt(s, 22, 1, "4 - Rosso fenolo       5 - Blu timolo        6 - Tornasole"_cp437);
  printAt(s, 23, 1, "7 - Timolftaleina      8 - Rosso congo       9 - Ritorno menu'"_cp437);
  for (;;) {
    const auto choice = pc::answerOf(waitForKey(s, "scegli (1-9)"_cp437), "123456789");
    if (!choice) continue;
    if (*choice == '9') return;
    // The 9 has already returned, so the digits 1 to 8 give indices 0 to 7, all inside the table.
    const Indicator& indicator = indicators()[static_cast<size_t>(*choice - '1')];
    drawIndicatorRange(g, indicator, 1);
    waitForKey(s, "premere un tasto"_cp437);
    // Colour 0 over the same dots: whatever lay under them goes too.
    drawIndicatorRange(g, indicator, 0);
  }
}

bool showCurveComparison(Session& s, Titration titration) {
  TitrationMemory& memory = s.titration;
  const int runs = memory.curveCounter;
  // With no run in this stay there is nothing to compare, and true brings the module menu back.
  // Past this point lastData belongs to this module, because each counted run either stored its
  // data or ended the module.
  if (runs == 0) return true;
  if (runs <= 2) {
    clearTextScreen(s);
    printAt(s, 10, 20, "Hai memorizzato solo "_cp437, colour::kRed);
    setColour(s, colour::kWhite);
    print(s, pc::printedNumber(runs));
    setColour(s, colour::kRed);
    print(s, " curve"_cp437);
    printAt(s, 12, 20, "Vuoi vedere solo queste ? (s/n)  "_cp437);
    // Any answer but S goes back to the menu, still in text mode.
    if (pc::answerOf(s.machine.readKey(), "S") != 'S') return true;
  }

  pc::Graphics g(s.machine);
  if (!enterGraphics(s, g)) return false;
  // Only the axes depend on the last run's volume. The stored coordinates are already pixels, each
  // curve scaled to 240 for its own volume.
  drawAxes(g, titration, memory.lastData, memory.lastInitialPh);
  printAt(s, 12, 55, "Curve di titolazione"_cp437);
  printAt(s, 13, 55, "a diverse normalita'"_cp437);
  const int shown = std::min(runs, 2);
  for (int c = 0; c < shown; ++c) {
    const StoredCurve& curve = memory.stored[static_cast<size_t>(c)];
    drawStoredCurve(g, curve.x, curve.y, curve.label);
  }
  // After five runs this shows runs 1, 2 and 5. With one or two runs the last curve is already in
  // a slot and needs no second drawing.
  if (runs > 2) {
    std::vector<float> x, y;
    for (const auto& p : memory.lastPoints) {
      x.push_back(p.x);
      y.push_back(p.y);
    }
    drawStoredCurve(g, x, y, pc::formatNumber(memory.lastData.na));
  }
  runIndicatorMenu(s, g);
  return true;
}

void showValueTable(Session& s) {
  clearTextScreen(s);
  tableTitle(s);
  // The row is raised before printing, so entries fill rows 4 to 23. Five columns, 16 apart from 1
  // to 65, make the 100 entries of a page.
  int row = 3, column = 1;
  for (const TitrationPoint& p : s.titration.lastPoints) {
    ++row;
    const std::array<double, 2> values{p.ml, p.ph};
    printAt(s, row, column, pc::formatMask("###.##  ##.##"_cp437, values));
    // The full page must be read before the code below clears it: the column then steps from 65 to
    // 81, which passes 78 and starts a new page.
    if (column == 65 && row == 23) waitForKey(s, "premere un tasto"_cp437);
    if (row == 23) {
      row = 3;
      column += 16;
    }
    if (column >= 78) {
      s.writer.cls();
      tableTitle(s);
      column = 1;
    }
  }
  waitForKey(s, "premere un tasto"_cp437);
}

}  // namespace bremola
