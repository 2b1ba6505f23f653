/*
 * Runs the calculator's menu in a loop and sends each choice to its case, to the page of formulas
 * or back to the caller. The menu is drawn afresh on a cleared screen each time round, because the
 * cases and the help page write over it. Nothing is returned from a case to the menu; the Session
 * is all they share.
 */
#include "bremola/ph_calculator.hpp"

#include <string>

#include "bremola/calculator_cases.hpp"
#include "bremola/colours.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/wait_for_key.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/answer_key.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

// The values are the digits typed in the menu, counted up from 1, so Back is 5 and Help is 6.
// Moving an entry means moving its menu line too, or the digit would start something else.
enum class CalculatorChoice { StrongAcid = 1, StrongBase, WeakAcid, WeakBase, Back, Help };

CalculatorChoice calculatorMenu(Session& s) {
  clearTextScreen(s);
  schoolHeading(s, colour::kBrown);
  printAt(s, 7, 33, " Calcolo pH "_cp437, colour::kBlack, colour::kWhite);
  setColour(s, colour::kRed);
  printAt(s, 10, 32, "1 - Acidi forti"_cp437);
  printAt(s, 11, 32, "2 - Basi  forti"_cp437);
  printAt(s, 12, 32, "3 - Acidi deboli"_cp437);
  printAt(s, 13, 32, "4 - Basi deboli"_cp437);
  printAt(s, 14, 32, "5 - Ritorno menù"_cp437);
  printAt(s, 15, 32, "6 - Aiuto"_cp437);
  for (;;) {
    s.writer.showCursor(false);
    printAt(s, 19, 32, "Scegli  (1-6)"_cp437, colour::kCyan);
    const pc::Key key = keyShowingClock(s, 25, 70, colour::kMagenta);
    // Only the six listed digits give a value, so the cast stays inside the enum: "4" becomes 4,
    // WeakBase. Any other key goes round again.
    if (const auto digit = pc::answerOf(key, "123456")) return static_cast<CalculatorChoice>(*digit - '0');
  }
}

// The page of formulas (choice 6).
void helpPage(Session& s) {
  // The fraction bar is 25 long to match the numerator "Ca + sqr ( Ca^2 + 4 * Kw)". In the acid
  // formula both start at column 39: the numerator after a sentence of 31 characters and seven
  // blanks, the bar after the 8 characters printed from column 31. Rewording either text shifts
  // one against the other.
  const std::string bar = std::string(25, pc::cp437(U'─')) + " ";
  clearTextScreen(s);
  printAt(s, 1, 25, " Formule per il calcolo del pH "_cp437, colour::kBlack, colour::kWhite);

  printAt(s, 3, 1, "Acidi forti :"_cp437, colour::kRed);
  printAt(s, 3, 15, pc::padRight("essendo [H+] = Ca  avremo che:"_cp437, 34), colour::kMagenta);
  setColour(s, colour::kBrown);
  print(s, "pH = - log [H+]"_cp437);
  printAt(s, 6, 1, "Se pero' Ca e' < 1e-6 allora : "_cp437, colour::kCyan);
  setColour(s, colour::kMagenta);
  print(s, "       Ca + sqr ( Ca^2 + 4 * Kw)"_cp437);
  printAt(s, 7, 31, " [H+] = "_cp437);
  s.writer.print(bar);
  printAt(s, 8, 50, "2"_cp437);

  printAt(s, 10, 1, "Basi forti :"_cp437, colour::kRed);
  printAt(s, 10, 15, "essendo [OH-] = Cb  avremo che: "_cp437, colour::kCyan);
  setColour(s, colour::kBrown);
  print(s, "pOH = - log [OH-] e pH = 14 - pOH"_cp437);
  printAt(s, 12, 1, "Se pero' Cb e' < 1e-6 allora : "_cp437, colour::kCyan);
  setColour(s, colour::kMagenta);
  print(s, "       Cb + sqr ( Ca^2 + 4 * Kw)"_cp437);
  printAt(s, 13, 31, " [OH-] = "_cp437);
  s.writer.print(bar);
  printAt(s, 14, 50, "2"_cp437);

  printAt(s, 16, 1, "Acidi deboli :"_cp437, colour::kRed);
  printAt(s, 16, 15, "essendo [H+] = sqr (Ka * (Ca - [H+])) avremo che: "_cp437, colour::kCyan);
  setColour(s, colour::kBrown);
  print(s, "pH = - log [H+]"_cp437);
  printAt(s, 18, 1, "Se pero' Ca non e'piccolo e Ka non troppo grande allora : "_cp437, colour::kCyan);
  print(s, "[H+] = sqr (Ka * Ca)"_cp437);

  printAt(s, 20, 1, "Basi deboli :"_cp437, colour::kRed);
  printAt(s, 20, 15, "essendo [OH-] = sqr (Kb * (Cb - OH-)) avremo che: "_cp437, colour::kCyan);
  printAt(s, 21, 1, "                     pOH = - log [OH-] e pH = 14 - pOH"_cp437, colour::kBrown);
  printAt(s, 23, 1, "Se pero' Cb non e'piccolo e Kb non troppo grande allora: "_cp437, colour::kCyan);
  print(s, "[OH-] = sqr (Kb * Cb)"_cp437);

  // Holds the page until a key comes; the menu clears the screen as soon as this returns.
  waitForKey(s, "premere un tasto"_cp437);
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
