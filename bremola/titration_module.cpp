/*
 * Runs one titration module as a menu loop around data entry, graph, comparison and value table. A
 * run writes its points and data into the session's TitrationMemory, and the comparison and the
 * table read them from there later. The run and the comparison return false when graphics mode
 * cannot be set, which ends the module just as choice 4 does.
 */
#include "bremola/titration_module.hpp"

#include <string>

#include "bremola/colours.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/titration_dialogue.hpp"
#include "bremola/titration_graph.hpp"
#include "bremola/titration_screens.hpp"
#include "bremola/wait_for_key.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_key.hpp"
#include "pc/runtime/graphics/graphics.hpp"
#include "pc/runtime/number_format.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

void drawModuleMenu(Session& s, Titration titration) {
  clearTextScreen(s);
  schoolHeading(s, colour::kRed);
  showClock(s, 23, 70);
  setColour(s, colour::kBrown);
  printAt(s, 7, 22, "C U R V A   di  T I T O L A Z I O N E "_cp437);
  printAt(s, 8, 15, std::string(51, '-'));
  printAt(s, 9, 29, titration == Titration::Strong ? "Acido forte - Base forte"_cp437 : "Acido debole - Base forte"_cp437);
  // Also the colour in which the module's key loop goes on printing the clock, so the two must
  // agree.
  setColour(s, colour::kMagenta);
  printAt(s, 12, 30, "1 - Inserimento dati"_cp437);
  printAt(s, 13, 30, "2 - Confronto curve"_cp437);
  printAt(s, 14, 30, "3 - Tavola dei valori"_cp437);
  printAt(s, 15, 30, "4 - Ritorno menù"_cp437);
  printAt(s, 18, 30, "Scegli (1-4)"_cp437);
}

// Data asked until the final pH reaches 10; the initial and final pH are shown under the frame.
struct RunStart {
  TitrationData data;
  float initialPh = 0;
  float finalPh = 0;
};

RunStart askRunData(Session& s, Titration titration) {
  for (;;) {
    RunStart run;
    run.data = askTitrationData(s, titration);
    run.initialPh = *initialPh(titration, run.data);  // the dialogue takes only data that have one
    printAt(s, 20, 30, std::string("pH iniziale = "_cp437) + pc::printedNumber(run.initialPh), colour::kMagenta);
    run.finalPh = finalPh(run.data);
    printAt(s, 21, 30, std::string("pH finale   = "_cp437) + pc::printedNumber(run.finalPh));
    // The final pH is 14 less the pOH of the excess base, so an excess of 0.0001 normal gives 14 -
    // 4 = 10 and just passes.
    if (run.finalPh >= 10) return run;
    printAt(s, 1, 23, "Il pH finale è troppo piccolo; la curva di titolazione non è completa"_cp437);
    waitForKey(s, "Inserire altri valori di N e V"_cp437);
  }
}

// One run: data, graph, points, stored curves, indicators. False when there is no graphics mode.
bool runTitration(Session& s, Titration titration) {
  TitrationMemory& memory = s.titration;
  // Raised before the data are asked, so the first run is number 1. A run that then fails to get
  // graphics ends the module, and the next entry resets the count.
  ++memory.curveCounter;
  RunStart run = askRunData(s, titration);
  waitForKey(s, "premere un tasto"_cp437);

  pc::Graphics g(s.machine);
  // Comes before the memory is changed: if it fails, the previous curve is still whole for the
  // value table.
  if (!enterGraphics(s, g)) return false;
  drawAxes(g, titration, run.data, run.initialPh);
  drawEndMarkers(g, run.initialPh, run.finalPh, run.data.vb);
  waitForKey(s, "premere un tasto"_cp437);

  memory.lastTitration = titration;
  memory.lastData = run.data;
  memory.lastInitialPh = run.initialPh;
  memory.lastPoints.clear();
  // Each point is stored and drawn as soon as it is computed, so the curve grows on the screen.
  computeCurve(titration, run.data, [&](const TitrationPoint& point) {
    memory.lastPoints.push_back(point);
    drawPoint(g, titration, point);
  });

  // Runs 1 and 2 fill slots 0 and 1 and stay there; a later run lives only in lastPoints until the
  // next one replaces it.
  if (memory.curveCounter <= 2) {
    StoredCurve& stored = memory.stored[static_cast<size_t>(memory.curveCounter - 1)];
    // The slot may still hold a curve from an earlier stay in a module, since entry resets only
    // the counter.
    stored.x.clear();
    stored.y.clear();
    for (const auto& p : memory.lastPoints) {
      stored.x.push_back(p.x);
      stored.y.push_back(p.y);
    }
    stored.label = pc::formatNumber(run.data.na);
  }
  runIndicatorMenu(s, g);
  return true;
}

}  // namespace

void runTitrationModule(Session& s, Titration titration) {
  s.titration.curveCounter = 0;
  for (;;) {
    drawModuleMenu(s, titration);
    bool stay = true;
    // A key outside 1 to 4 becomes 0 and only repeats this inner loop; the menu is drawn again
    // only after a choice has been carried out.
    for (bool chosen = false; !chosen;) {
      // The clock goes on in the menu's last colour while no key is there.
      const pc::Key key = keyShowingClock(s, 23, 70, colour::kMagenta);
      chosen = true;
      switch (pc::answerOf(key, "1234").value_or(0)) {
        case '1': stay = runTitration(s, titration); break;
        case '2': stay = showCurveComparison(s, titration); break;
        case '3': showValueTable(s); break;
        case '4': stay = false; break;
        default: chosen = false;
      }
    }
    if (!stay) break;
  }
  clearTextScreen(s);
}

}  // namespace bremola
