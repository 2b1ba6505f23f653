#include "bremola/ph_calculator.hpp"

#include <string>

#include "bremola/calculator_cases.hpp"
#include "bremola/colours.hpp"
#include "bremola/school.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/wait_for_key.hpp"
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
    const pc::Key key = keyShowingClock(s, 25, 70, colour::kMagenta);
    if (key.ch >= '1' && key.ch <= '6') return static_cast<CalculatorChoice>(key.ch - '0');
  }
}

// The page of formulas (choice 6).
void helpPage(Session& s) {
  const std::string bar = std::string(25, static_cast<char>(196)) + " ";
  clearTextScreen(s);
  printAt(s, 1, 25, " Formule per il calcolo del pH ", colour::kBlack, colour::kWhite);

  printAt(s, 3, 1, "Acidi forti :", colour::kRed);
  printAt(s, 3, 15, padded("essendo [H+] = Ca  avremo che:", 34), colour::kMagenta);
  setColour(s, colour::kBrown);
  print(s, "pH = - log [H+]");
  printAt(s, 6, 1, "Se pero' Ca e' < 1e-6 allora : ", colour::kCyan);
  setColour(s, colour::kMagenta);
  print(s, "       Ca + sqr ( Ca^2 + 4 * Kw)");
  printAt(s, 7, 31, " [H+] = ");
  s.writer.print(bar);
  printAt(s, 8, 50, "2");

  printAt(s, 10, 1, "Basi forti :", colour::kRed);
  printAt(s, 10, 15, "essendo [OH-] = Cb  avremo che: ", colour::kCyan);
  setColour(s, colour::kBrown);
  print(s, "pOH = - log [OH-] e pH = 14 - pOH");
  printAt(s, 12, 1, "Se pero' Cb e' < 1e-6 allora : ", colour::kCyan);
  setColour(s, colour::kMagenta);
  print(s, "       Cb + sqr ( Ca^2 + 4 * Kw)");
  printAt(s, 13, 31, " [OH-] = ");
  s.writer.print(bar);
  printAt(s, 14, 50, "2");

  printAt(s, 16, 1, "Acidi deboli :", colour::kRed);
  printAt(s, 16, 15, "essendo [H+] = sqr (Ka * (Ca - [H+])) avremo che: ", colour::kCyan);
  setColour(s, colour::kBrown);
  print(s, "pH = - log [H+]");
  printAt(s, 18, 1, "Se pero' Ca non e'piccolo e Ka non troppo grande allora : ", colour::kCyan);
  print(s, "[H+] = sqr (Ka * Ca)");

  printAt(s, 20, 1, "Basi deboli :", colour::kRed);
  printAt(s, 20, 15, "essendo [OH-] = sqr (Kb * (Cb - OH-)) avremo che: ", colour::kCyan);
  printAt(s, 21, 1, "                     pOH = - log [OH-] e pH = 14 - pOH", colour::kBrown);
  printAt(s, 23, 1, "Se pero' Cb non e'piccolo e Kb non troppo grande allora: ", colour::kCyan);
  print(s, "[OH-] = sqr (Kb * Cb)");

  waitForKey(s, "premere un tasto");
}

}  // namespace

void runCalculator(Session& s) {
  for (;;) {
    switch (calculatorMenu(s)) {
      case CalculatorChoice::StrongAcid: runCalculatorCase(s, CalculatorCase::StrongAcid); break;
      case CalculatorChoice::StrongBase: runCalculatorCase(s, CalculatorCase::StrongBase); break;
      case CalculatorChoice::WeakAcid: runCalculatorCase(s, CalculatorCase::WeakAcid); break;
      case CalculatorChoice::WeakBase: runCalculatorCase(s, CalculatorCase::WeakBase); break;
      case CalculatorChoice::Help: helpPage(s); break;
      case CalculatorChoice::Back: return;
    }
  }
}

}  // namespace bremola
