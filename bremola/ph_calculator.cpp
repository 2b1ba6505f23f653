#include "bremola/ph_calculator.hpp"

#include "bremola/colours.hpp"
#include "bremola/school.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "pc/machine.hpp"

namespace bremola {

namespace {

enum class CalculatorChoice { StrongAcid = 1, StrongBase, WeakAcid, WeakBase, Back, Help };

CalculatorChoice calculatorMenu(Session& s) {
  clearTextScreen(s);
  setColour(s, colour::kBrown);
  printAt(s, 1, 1, school::kName);
  printAt(s, 2, 1, "Laboratorio Chimico");
  printAt(s, 3, 1, school::kTown);
  printAt(s, 7, 33, " Calcolo pH ", colour::kBlack, colour::kWhite);
  setColour(s, colour::kRed);
  printAt(s, 10, 32, "1 - Acidi forti");
  printAt(s, 11, 32, "2 - Basi  forti");
  printAt(s, 12, 32, "3 - Acidi deboli");
  printAt(s, 13, 32, "4 - Basi deboli");
  printAt(s, 14, 32, "5 - Ritorno menù");
  printAt(s, 15, 32, "6 - Aiuto");
  for (;;) {
    s.writer.showCursor(false);
    printAt(s, 19, 32, "Scegli  (1-6)", colour::kCyan);
    if (auto key = s.machine.pollKey()) {
      if (key->ch >= '1' && key->ch <= '6') return static_cast<CalculatorChoice>(key->ch - '0');
      continue;
    }
    setColour(s, colour::kMagenta);
    showClock(s, 25, 70);
  }
}

}  // namespace

void runCalculator(Session& s) {
  for (;;) {
    switch (calculatorMenu(s)) {
      case CalculatorChoice::Back: return;
      default: break;
    }
  }
}

}  // namespace bremola
