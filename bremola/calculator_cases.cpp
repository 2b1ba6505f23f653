/*
 * Takes one calculation from the choice of unit to the printed pH. The unit decides which prompts
 * follow, and their answers are reduced to one Amount: a concentration in equivalents per litre, a
 * constant for the weak cases, and where to go next. Values are checked while they are asked for,
 * so the calculation itself has no error path. A formula that cannot be used either skips the
 * results or goes straight back to the calculator's menu.
 */
#include "bremola/calculator_cases.hpp"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "bremola/colours.hpp"
#include "bremola/formula_reader.hpp"
#include "bremola/numbers.hpp"
#include "bremola/ph_calculation.hpp"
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

// How the typed amount is meant. Normality is used as it stands, the others are converted to
// equivalents per litre; Molarity is offered in the strong cases only.
enum class Unit { Normality, Molarity, Moles, Grams };

bool isWeak(CalculatorCase c) { return c == CalculatorCase::WeakAcid || c == CalculatorCase::WeakBase; }
bool isBase(CalculatorCase c) { return c == CalculatorCase::StrongBase || c == CalculatorCase::WeakBase; }

// ---- case screen: title, unit question, unit key

struct CaseScreen {
  std::string_view title;
  int titleColumn;
  std::string_view question;
  int questionColumn;
};

// WeakBase leaves the switch for the last return, so the function ends in a return whatever value
// comes in.
CaseScreen caseScreen(CalculatorCase c) {
  switch (c) {
    case CalculatorCase::StrongAcid:
      return {" pH di un Acido forte "_cp437, 29, "La concentrazione dell'acido e' espressa in :"_cp437, 15};
    case CalculatorCase::StrongBase:
      return {" pH di una Base forte "_cp437, 29, "La concentrazione della base e' espressa in :"_cp437, 15};
    case CalculatorCase::WeakAcid:
      return {" pH di un Acido debole monoprotico "_cp437, 24, "La concentrazione dell'acido e' espressa in :"_cp437, 19};
    case CalculatorCase::WeakBase: break;
  }
  return {" pH di una Base debole "_cp437, 30, "La concentrazione dell'acido e' espressa in :"_cp437, 19};
}

// A unit word: its highlighted letter in red, the rest in cyan.
void unitWord(Session& s, int column, std::string_view before, std::string_view letter, std::string_view after) {
  // Only the first part is positioned, the other two follow the cursor. The caller's columns must
  // leave room for the whole word: "Normalita'," takes 11 places from column 15, and the next word
  // starts at 28.
  s.writer.locate(5, column);
  setColour(s, colour::kCyan);
  print(s, before);
  setColour(s, colour::kRed);
  print(s, letter);
  setColour(s, colour::kCyan);
  print(s, after);
}

// The weak cases leave M out of the accepted letters, so Molarity cannot come back for them. A key
// outside the set becomes 0, which matches no case and gives nothing.
std::optional<Unit> unitOf(pc::Key key, bool weak) {
  switch (pc::answerOf(key, weak ? "NOG" : "NMOG").value_or(0)) {
    case 'N': return Unit::Normality;
    case 'M': return Unit::Molarity;
    case 'O': return Unit::Moles;
    case 'G': return Unit::Grams;
    default: return std::nullopt;
  }
}

Unit askUnit(Session& s, CalculatorCase c) {
  const CaseScreen screen = caseScreen(c);
  const bool weak = isWeak(c);
  clearTextScreen(s);
  printAt(s, 1, screen.titleColumn, screen.title, colour::kBlack, colour::kWhite);
  printAt(s, 3, screen.questionColumn, screen.question, colour::kCyan);
  if (weak) {
    unitWord(s, 27, ""_cp437, "N"_cp437, "ormalita',"_cp437);
  } else {
    unitWord(s, 15, ""_cp437, "N"_cp437, "ormalita',"_cp437);
    unitWord(s, 28, ""_cp437, "M"_cp437, "olarita',"_cp437);
  }
  unitWord(s, 40, "m"_cp437, "O"_cp437, "le,"_cp437);
  unitWord(s, 47, ""_cp437, "G"_cp437, "rammi ?"_cp437);
  const auto questionAgain = [&] { printAt(s, 3, screen.questionColumn, screen.question, colour::kCyan); };
  for (;;) {
    // The lambda is wrapped in std::function because a capturing lambda and nullptr have no common
    // type for the conditional.
    const pc::Key key =
        keyShowingClock(s, 25, 70, colour::kWhite, colour::kBlack, weak ? std::function<void()>(questionAgain) : nullptr);
    if (auto unit = unitOf(key, weak)) return *unit;
  }
}

// ---- input dialogues

struct Prompt {
  std::string_view text;
  int width;
};

// The prompt at column 1 of its row, padded to its width, and the line typed after it. The rest of
// the row is blanked first, so an answer asked again does not show over the one before.
std::string ask(Session& s, int row, Prompt prompt) {
  // The colours are read before the row is blanked in white on black and put back after it, so the
  // prompt appears in the colour the caller has set.
  const int fg = s.writer.foreground(), bg = s.writer.background();
  printAt(s, row, 1, std::string(80, ' '), colour::kWhite, colour::kBlack);
  setColour(s, fg, bg);
  printAt(s, row, 1, pc::padRight(prompt.text, prompt.width));
  // The length limit keeps the answer on its row: after a prompt padded to 44 the cursor is at
  // column 45, which leaves 79 - 45 = 34 characters.
  std::string typed = pc::inputLine(s.machine, s.writer, static_cast<size_t>(std::max(1, 79 - s.writer.column())));
  s.writer.showCursor(false);
  return typed;
}

// Asked again on the same row until `accepted` holds for the value.
float askNumber(Session& s, int row, Prompt prompt, const std::function<bool(float)>& accepted) {
  for (;;) {
    // The finite test comes first, so `accepted` is not called with an infinity or a NaN.
    const float value = typedValue(ask(s, row, prompt));
    if (std::isfinite(value) && accepted(value)) return value;
  }
}

// Zero fails all four of these tests, so an empty answer, which reads as 0, is asked again and no
// volume of 0 reaches a division.
bool positive(float v) { return v > 0; }
bool atLeastThousandth(float v) { return v > 0 && v >= 0.001f; }
bool volumeUpTo2000(float v) { return v > 0 && v <= 2000; }
bool properConstant(float v) { return v > 0 && v < 1; }

constexpr Prompt kOxidation{"Numero di ossidazione"_cp437, 44};
constexpr Prompt kFormula{"Formula chimica del composto"_cp437, 44};

// The oxidation number as typed, without its sign; 0 for an empty or unusable answer.
float oxidationNumber(const std::string& typed) {
  const float n = std::fabs(typedValue(typed));
  return std::isfinite(n) ? n : 0;
}

float askOxidation(Session& s, int row) {
  for (;;)
    if (float n = oxidationNumber(ask(s, row, kOxidation)); n != 0) return n;
}

// What a dialogue leads to.
struct Amount {
  // ContinuePrompt skips the results but still asks C or M; CalculatorMenu skips both. The numbers
  // below mean something only with Calculate.
  enum class Next { Calculate, ContinuePrompt, CalculatorMenu } next = Next::Calculate;
  float concentration = 0;  // equivalents per litre
  float constant = 0;       // weak cases
};

// The formula asked until it passes `acceptedText`, then read; the molar mass, or where the
// dialogue goes instead.
std::optional<Amount> askFormula(Session& s, float& molarMass, bool weak) {
  for (;;) {
    const std::string formula = ask(s, 9, kFormula);
    if (formula.empty()) continue;
    // A weak formula must begin at "A" or above, so one starting with "(" or a digit is asked
    // again without a report. The cast keeps code page bytes above 127 from comparing as negative
    // where char is signed.
    if (weak && static_cast<uint8_t>(formula[0]) < 'A') continue;
    const FormulaReading reading = readFormula(s, formula);
    switch (reading.outcome) {
      // An accepted molar mass is not 0, since readFormula abandons that case; the callers divide
      // by it.
      case FormulaOutcome::Accepted: molarMass = reading.molarMass; return std::nullopt;
      case FormulaOutcome::Rejected: return Amount{Amount::Next::ContinuePrompt};
      case FormulaOutcome::Abandoned: return Amount{Amount::Next::CalculatorMenu};
    }
  }
}

// An amount beyond single precision gives no concentration a pH could be worked out from.
bool usableConcentration(float c) { return std::isfinite(c); }

// One pass through the prompts of the unit; the concentration may still be unusable.
Amount strongAmount(Session& s, Unit unit, bool base) {
  setColour(s, colour::kRed);
  switch (unit) {
    case Unit::Normality:
      return {Amount::Next::Calculate, askNumber(s, 9, {"Introduci la concentrazione in <Normalita'>"_cp437, 44}, positive)};
    case Unit::Molarity: {
      const float molarity = askNumber(s, 9, {"Introduci la concentrazione in <Molarita'>"_cp437, 44}, positive);
      // Equivalents are moles times the oxidation number: 0.5 molar with 2 gives 1.
      return {Amount::Next::Calculate, molarity * askOxidation(s, 13)};
    }
    case Unit::Moles: {
      const float moles = askNumber(s, 7, {"Concentrazione in <moli>"_cp437, 44}, positive);
      const float volume = askNumber(s, 11, {"Volume della soluzione in millilitri"_cp437, 44}, positive);
      const float n = askOxidation(s, 13);
      // The 1000 turns millilitres into litres: 0.1 mol with n = 2 in 500 ml gives 0.1 * 2 * 1000
      // / 500 = 0.4.
      return {Amount::Next::Calculate, moles * n * 1000 / volume};
    }
    case Unit::Grams: break;
  }
  const float grams = askNumber(s, 7, {"Concentrazione in <Grammi>"_cp437, 44}, positive);
  float molarMass = 0;
  if (auto elsewhere = askFormula(s, molarMass, false)) return *elsewhere;
  setColour(s, colour::kRed);  // the molar mass was shown in its own colour
  float volume = 0, n = 0;
  do {
    // For an acid the loop runs once, because askOxidation does not return 0. For a base a 0
    // brings back the volume prompt too, while grams and formula are kept.
    volume = askNumber(s, 11, {"Volume della soluzione in millilitri"_cp437, 44}, positive);
    // the strong base takes a missing oxidation number as a wrong volume
    n = base ? oxidationNumber(ask(s, 13, kOxidation)) : askOxidation(s, 13);
  } while (n == 0);
  // molarMass / n is the mass of one equivalent. 49 g with molar mass 98 and n = 2 in 500 ml: 98 /
  // 2 = 49, then 49 / (500 * 49) * 1000 = 2.
  return {Amount::Next::Calculate, grams / (volume * (molarMass / n)) * 1000};
}

// Starts the unit's prompts over when the concentration overflows: 1e38 mol with n = 2 fits as
// 2e38, but times 1000 it passes the float limit of about 3.4e38. The other two ways out are
// handed on at once.
Amount strongDialogue(Session& s, Unit unit, bool base) {
  for (;;) {
    const Amount amount = strongAmount(s, unit, base);
    if (amount.next != Amount::Next::Calculate || usableConcentration(amount.concentration)) return amount;
  }
}

struct WeakPrompts {
  Prompt normality, normalityConstant, moles, molesConstant, grams, gramsConstant;
};

constexpr WeakPrompts kWeakAcid{
    {"Concentrazione in <Normalita'>    min 0.001"_cp437, 45}, {"Introduci la costante acida"_cp437, 45},
    {"Concentrazione in <moli>     min 0.001"_cp437, 43},      {"Introduci la costante acida"_cp437, 45},
    {"Concentrazione in <Grammi>       min 0.001"_cp437, 44},  {"Costante acida"_cp437, 44},
};
constexpr WeakPrompts kWeakBase{
    {"Concentrazione in <Normalita'>  min 0.001"_cp437, 43}, {"Introduci la costante basica"_cp437, 43},
    {"Concentrazione in <moli>    min 0.001"_cp437, 44},     {"Introduci la costante basica"_cp437, 44},
    {"Concentrazione in <Grammi>     min 0.001"_cp437, 44},  {"Costante basica"_cp437, 44},
};
constexpr Prompt kWeakVolume{"Volume soluzione in millilitri  max 2000"_cp437, 44};

// The constant of a weak acid or base, asked again while it is out of range or, for the
// concentration given, beyond what the successive approximations can take.
float askConstant(Session& s, int row, Prompt prompt, int colourOfPrompt, float concentration) {
  setColour(s, colourOfPrompt);
  // Runs the approximations in advance, so that calculate() can rely on them. With concentration
  // 0.001 and constant 0.5 the first estimate is sqrt(0.0005), about 0.022, more than the whole
  // concentration, and the constant is asked again.
  return askNumber(s, row, prompt, [concentration](float k) { return properConstant(k) && weakAcidIons(concentration, k); });
}

// The concentration has to be settled before the constant is asked, because askConstant judges the
// constant against it. No oxidation number is asked: a mole counts as one equivalent.
Amount weakDialogue(Session& s, Unit unit, bool base) {
  const WeakPrompts& p = base ? kWeakBase : kWeakAcid;
  setColour(s, colour::kRed);
  switch (unit) {
    case Unit::Normality: {
      const float c = askNumber(s, 9, p.normality, atLeastThousandth);
      return {Amount::Next::Calculate, c, askConstant(s, 12, p.normalityConstant, colour::kCyan, c)};
    }
    case Unit::Moles: {
      float c = 0;
      // an amount beyond single precision leaves no constant that could be taken
      do {
        const float moles = askNumber(s, 7, p.moles, atLeastThousandth);
        const float volume = askNumber(s, 9, kWeakVolume, volumeUpTo2000);
        c = moles * 1000 / volume;
      } while (!usableConcentration(c));
      return {Amount::Next::Calculate, c, askConstant(s, 12, p.molesConstant, colour::kCyan, c)};
    }
    case Unit::Molarity:
    case Unit::Grams: break;
  }
  float c = 0;
  // Repeats mass, formula and volume together until the concentration is finite; with an infinite
  // one askConstant would refuse every constant and never return.
  do {
    const float grams = askNumber(s, 7, p.grams, atLeastThousandth);
    float molarMass = 0;
    if (auto elsewhere = askFormula(s, molarMass, true)) return *elsewhere;
    setColour(s, colour::kRed);
    const float volume = askNumber(s, 11, kWeakVolume, volumeUpTo2000);
    // The strong formula with n = 1: 6 g of molar mass 60 in 500 ml gives 6 / (500 * 60) * 1000 =
    // 0.2.
    c = grams / (volume * molarMass) * 1000;
  } while (!usableConcentration(c));
  return {Amount::Next::Calculate, c, askConstant(s, 13, p.gramsConstant, colour::kRed, c)};
}

// ---- results and the continue prompt

PhPair calculate(CalculatorCase c, const Amount& a) {
  switch (c) {
    case CalculatorCase::StrongAcid: return strongAcidPh(a.concentration);
    case CalculatorCase::StrongBase: return strongBasePh(a.concentration);
    // The dereference here and in the weak base return depends on askConstant having accepted this
    // same pair of values through weakAcidIons; without that check the optional could be empty.
    case CalculatorCase::WeakAcid: return *weakAcidPh(a.concentration, a.constant);
    case CalculatorCase::WeakBase: break;
  }
  return *weakBasePh(a.concentration, a.constant);
}

void showResults(Session& s, PhPair ph) {
  constexpr std::string_view kLeft[] = {"Calcolo del ph senza tener"_cp437, "conto degli [H3O+] prove-"_cp437,
                                        "nienti dalla dissociazio-"_cp437, "ne dell'acqua."_cp437};
  constexpr std::string_view kRight[] = {"Calcolo  del  ph  tenendo"_cp437, "conto degli [H3O+] prove-"_cp437,
                                         "nienti dalla dissociazio-"_cp437, "ne dell'acqua."_cp437};
  setColour(s, colour::kMagenta);
  // Padding the left text to 50 puts the right one at column 51, over its own pH.
  for (int i = 0; i < 4; ++i) printAt(s, 18 + i, 1, pc::padRight(kLeft[i], 50) + std::string(kRight[i]));
  // Only the upper end is tested. A strong base of 2 gives 14 + 0.301 = 14.301 and the message; a
  // strong acid of 2 gives -0.301, which is printed.
  if (ph.simple > 14 || ph.full > 14) {
    printAt(s, 23, 20, "Soluzione troppo concentrata ! ! !"_cp437, colour::kWhite);
    return;
  }
  printAt(s, 23, 5, "pH = "_cp437, colour::kWhite);
  setColour(s, colour::kBrown);
  print(s, masked("##.###"_cp437, ph.simple));
  printAt(s, 23, 57, "pH = "_cp437, colour::kWhite);
  setColour(s, colour::kBrown);
  print(s, masked("##.###"_cp437, ph.full));
}

// True for C (the same case again), false for M (the calculator's menu).
bool continuePrompt(Session& s) {
  setColour(s, colour::kCyan);
  for (;;) {
    printAt(s, 25, 1, " <C> = continua      <M> = menu'"_cp437);
    const auto answer = pc::answerOf(s.machine.readKey(), "CM");
    if (answer) return *answer == 'C';
    showClock(s, 25, 70);
  }
}

}  // namespace

void runCalculatorCase(Session& s, CalculatorCase which) {
  do {
    const Unit unit = askUnit(s, which);
    const Amount amount = isWeak(which) ? weakDialogue(s, unit, isBase(which)) : strongDialogue(s, unit, isBase(which));
    // Leaves before the continue prompt; a rejected formula passes both tests and still reaches
    // it.
    if (amount.next == Amount::Next::CalculatorMenu) return;
    if (amount.next == Amount::Next::Calculate) showResults(s, calculate(which, amount));
  } while (continuePrompt(s));
}

}  // namespace bremola
