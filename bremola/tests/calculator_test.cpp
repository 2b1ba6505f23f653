#include <gtest/gtest.h>

#include "bremola_fixture.hpp"
#include "pc/testing/golden_screen.hpp"

namespace bremola::testing {
namespace {

// The text attribute byte holds the background in its high four bits: 5 on 0 gives 5, 0 on 7 gives
// 112.
uint8_t attributeOf(int foreground, int background) { return static_cast<uint8_t>(background * 16 + foreground); }

// From the main menu into the calculator, one case and one unit, then the answers, each ended by
// Enter.
std::string calculation(const char* caseKey, const char* unitKey, std::initializer_list<const char*> answers) {
  // Typed text stands in quotes and a named key without them: case "3", unit "n" and the answer
  // "0.1" give "1" "3" "n" "0.1" Enter, where the first "1" is the choice in the main menu.
  std::string keys = std::string("\"1\" \"") + caseKey + "\" \"" + unitKey + "\"";
  for (const char* a : answers) keys += std::string(" \"") + a + "\" Enter";
  return keys;
}

std::string results(const pc::testing::RunResult& r) { return r.text(23, 1, 80); }
// Eleven columns hold "pH = " and a number of six places, as in "pH = -0.301" or "pH = 11.000".
std::string phAt(const pc::testing::RunResult& r, int column) { return r.text(23, column, 11); }

TEST(Calculator, MenuIgnoresOtherKeysAndShowsTheClock) {
  // 7 and 8 lie above the menu's range, while 0, x and Enter count as 0 and lie below it, so the
  // menu must still be there at the end.
  auto r = runBremola(R"("1" "7" "8" "0" "x" Enter wait:3)");
  EXPECT_EQ(r.text(7, 33, 12), " Calcolo pH ");
  EXPECT_EQ(r.text(2, 1, 19), "Laboratorio Chimico");
  EXPECT_EQ(r.text(14, 32, 16), "5 - Ritorno menù");
  EXPECT_EQ(r.text(19, 32, 13), "Scegli  (1-6)");
  // The last digit of the seconds is left out, so the check holds from 10:00:00 to 10:00:09.
  EXPECT_EQ(r.text(25, 70, 7), "10:00:0");
  EXPECT_EQ(r.at(25, 70).attr, attributeOf(5, 0));
  pc::testing::expectScreen(r, std::filesystem::path(BREMOLA_SCREENS_DIR) / "calculator_menu.txt");
}

TEST(Calculator, BackToTheMainMenuStartsAtPageOne) {
  // Seven seconds outlast the five that a theory page stays, so the second page is up when the
  // calculator is opened. Coming back calls for a new run of the main menu, whose page count
  // begins again.
  auto r = runBremola(R"(wait:7 "1" "5")");
  EXPECT_EQ(r.text(7, 45, 27), " Curve di titolazione e pH ");
  EXPECT_EQ(r.text(2, 11, 20), " Acido f. - Base f. ");
}

TEST(Calculator, ResultsOfTheCases) {
  struct Case {
    std::string keys;
    const char* simple;  // at row 23, column 5
    const char* full;    // at row 23, column 57
  };
  const Case cases[] = {
      {calculation("1", "n", {"0.01"}), "pH =  2.000", "pH =  2.000"},
      {calculation("1", "n", {"1E-8"}), "pH =  8.000", "pH =  6.978"},
      {calculation("1", "n", {"2"}), "pH = -0.301", "pH = -0.301"},
      {calculation("1", "M", {"1", "2"}), "pH = -0.301", "pH = -0.301"},
      {calculation("1", "o", {"1", "1000", "2"}), "pH = -0.301", "pH = -0.301"},
      {calculation("1", "m", {"0.5", "-2"}), "pH =  0.000", "pH =  0.000"},  // the sign is dropped
      {calculation("2", "n", {"0.001"}), "pH = 11.000", "pH = 11.000"},
      {calculation("3", "n", {"0.1", "1.8E-5"}), "pH =  2.872", "pH =  2.875"},
      {calculation("3", "o", {"0.1", "1000", "1.8E-5"}), "pH =  2.872", "pH =  2.875"},
      // far from the simple pH: the second approximation shows (the first alone gives 3.583)
      {calculation("3", "n", {"0.001", "1E-4"}), "pH =  3.500", "pH =  3.566"},
      {calculation("4", "n", {"0.1", "1.8E-5"}), "pH = 11.128", "pH = 11.125"},
      // 5 g of H2SO4 (98.07) in a litre, two hydrogens: 0.10197 eq/l
      {calculation("1", "g", {"5", "H2SO4", "1000", "2"}), "pH =  0.992", "pH =  0.992"},
      // 40 g of NaOH (40.00) in a litre
      {calculation("2", "g", {"40", "NaOH", "1000", "1"}), "pH = 14.000", "pH = 14.000"},
      // 6 g of acetic acid (60.05) in a litre: 0.09992 eq/l
      {calculation("3", "g", {"6", "C2H4O2", "1000", "1.8E-5"}), "pH =  2.873", "pH =  2.875"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = runBremola(c.keys);
    EXPECT_EQ(phAt(r, 5), c.simple);
    EXPECT_EQ(phAt(r, 57), c.full);
    EXPECT_EQ(r.at(23, 10).attr, attributeOf(6, 0));
    EXPECT_EQ(r.text(18, 1, 75), "Calcolo del ph senza tener                        Calcolo  del  ph  tenendo");
    EXPECT_EQ(r.text(21, 51, 14), "ne dell'acqua.");
    EXPECT_EQ(r.text(25, 1, 32), " <C> = continua      <M> = menu'");
  }
}

TEST(Calculator, TooConcentratedShowsNoValues) {
  // The pOH of 2 eq/l is -0.301, so the pH would come to 14.301. The same 2 eq/l of an acid is
  // shown as -0.301, and a base of exactly 14.000 is shown too.
  auto r = runBremola(calculation("2", "n", {"2"}));  // 14 - (-0.301)
  // The expected string fills all 80 columns, 19 + 34 + 27, so a pH left standing at column 5 or
  // 57 would fail the test.
  EXPECT_EQ(results(r), std::string(19, ' ') + "Soluzione troppo concentrata ! ! !" + std::string(27, ' '));
}

// Each answer is typed and the run stops at the next wait: the row of the prompt then asked tells
// whether the answer was taken.
TEST(Calculator, AnswersOutOfRangeAreAskedAgain) {
  struct Case {
    std::string keys;
    int nextRow;  // the prompt that follows, when the last answer is taken
    bool taken;
  };
  // The pairs around 0.001 and 2000 show that both limits themselves are taken. A constant is also
  // refused when weakAcidIons has no result: 0.1 with 0.9999 starts at sqrt(0.09999) = 0.316, more
  // than the 0.1 there is, while 0.1 with 0.01 runs through 0.0316, 0.0261 and 0.0272 and is
  // taken.
  const Case cases[] = {
      {calculation("3", "n", {"0.0009"}), 12, false},
      {calculation("3", "n", {"0.001"}), 12, true},
      {calculation("4", "o", {"0.0009"}), 9, false},
      {calculation("3", "o", {"1", "2000"}), 12, true},
      {calculation("3", "o", {"1", "2000.1"}), 12, false},
      {calculation("3", "o", {"1", "0"}), 12, false},
      {calculation("3", "n", {"0.1", "0"}), 18, false},
      {calculation("3", "n", {"0.1", "1"}), 18, false},
      {calculation("3", "n", {"0.1", "-0.5"}), 18, false},
      {calculation("3", "n", {"0.1", ""}), 18, false},
      {calculation("3", "n", {"0.1", "0.9999"}), 18, false},  // beyond what the approximations can take for 0.1
      {calculation("3", "n", {"0.001", "0.5"}), 18, false},
      {calculation("3", "n", {"0.1", "0.01"}), 18, true},
      {calculation("1", "n", {"0"}), 18, false},
      {calculation("1", "n", {"-1"}), 18, false},
      {calculation("1", "n", {"abc"}), 18, false},
      {calculation("1", "m", {"1", "0"}), 18, false},
      {calculation("1", "m", {"1", ""}), 18, false},
      {calculation("1", "o", {"1", "0"}), 13, false},
      {calculation("3", "g", {"1", "(H2O"}), 11, false},  // a formula must start with a letter here
      {calculation("3", "g", {"1", "H2O"}), 11, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = runBremola(c.keys);
    // Column 1 of the row stays blank until the next prompt is printed. After the last answer of a
    // dialogue the row is 18, where the headings of the results begin.
    EXPECT_EQ(r.text(c.nextRow, 1, 1) != " ", c.taken);
  }
}

// An amount whose concentration goes beyond single precision is asked again: a weak case would
// otherwise ask for a constant no answer could satisfy, a strong one would show no number.
TEST(Calculator, AmountBeyondSinglePrecisionIsAskedAgain) {
  struct Case {
    std::string keys;
    const char* full;
  };
  const Case cases[] = {
      {calculation("3", "o", {"1E36", "1", "0.1", "1000", "1.8E-5"}), "pH =  2.875"},
      {calculation("3", "g", {"1E38", "H2O", "1", "6", "C2H4O2", "1000", "1.8E-5"}), "pH =  2.875"},
      {calculation("1", "M", {"1E38", "10", "0.01", "1"}), "pH =  2.000"},
      {calculation("2", "m", {"3E38", "-2", "0.001", "1"}), "pH = 11.000"},
      {calculation("1", "o", {"1E36", "1", "1000", "0.01", "1000", "1"}), "pH =  2.000"},
      {calculation("2", "o", {"1E38", "0.5", "1", "0.001", "1000", "1"}), "pH = 11.000"},
      {calculation("1", "g", {"1E38", "H2O", "1", "1", "5", "H2SO4", "1000", "2"}), "pH =  0.992"},
      {calculation("2", "g", {"1E38", "H2O", "1", "1", "40", "NaOH", "1000", "1"}), "pH = 14.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = runBremola(c.keys);
    EXPECT_EQ(phAt(r, 57), c.full);
  }
}

// Every prompt of a dialogue in its colour, also after the formula reader has shown the molar mass.
TEST(Calculator, PromptsInTheirColours) {
  struct Case {
    std::string keys;  // the answers before the prompt looked at
    int row;
    int foreground;
  };
  // The dissociation constant is asked on row 12 in colour 3 after equivalents or moles, but on
  // row 13 in colour 4 after grams, where the volume has taken row 11.
  const Case cases[] = {
      {calculation("1", "m", {"1"}), 13, 4},
      {calculation("1", "o", {"1", "1000"}), 13, 4},
      {calculation("1", "g", {"1", "H2O"}), 11, 4},
      {calculation("1", "g", {"1", "H2O", "1000"}), 13, 4},
      {calculation("2", "g", {"1", "NaOH", "1000"}), 13, 4},
      {calculation("3", "n", {"0.1"}), 12, 3},
      {calculation("4", "o", {"1", "1000"}), 12, 3},
      {calculation("3", "g", {"1", "H2O"}), 11, 4},
      {calculation("4", "g", {"1", "NH3", "1000"}), 13, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = runBremola(c.keys);
    // Ends the test when the row holds no prompt, because the attribute of a blank cell would
    // prove nothing about the prompt's colour.
    ASSERT_NE(r.text(c.row, 1, 1), " ");
    EXPECT_EQ(r.at(c.row, 1).attr, attributeOf(c.foreground, 0));
  }
}

TEST(Calculator, StrongBaseInGramsTakesAMissingOxidationNumberBackToTheVolume) {
  // For the base, the 0 clears the volume typed before and asks for it again, so row 11 shows the
  // prompt without its 1000. For the acid, the 1000 stays and only the question on row 13 is
  // repeated.
  auto base = runBremola(calculation("2", "g", {"40", "NaOH", "1000", "0"}));
  EXPECT_EQ(base.text(11, 1, 50), "Volume della soluzione in millilitri" + std::string(14, ' '));
  EXPECT_EQ(base.stopReason.empty(), false);
  auto acid = runBremola(calculation("1", "g", {"40", "NaOH", "1000", "0"}));
  EXPECT_EQ(acid.text(11, 1, 50), "Volume della soluzione in millilitri        1000  ");
  EXPECT_EQ(acid.text(13, 1, 48), "Numero di ossidazione" + std::string(27, ' '));
  // The empty answer leads back to the volume as the 0 does, so 1000 is typed a second time before
  // the 1. Then 40 g at 40.00 in a litre make 1 eq/l, pOH 0 and pH 14.
  auto again = runBremola(calculation("2", "g", {"40", "NaOH", "1000", "", "1000", "1"}));
  EXPECT_EQ(phAt(again, 5), "pH = 14.000");
}

TEST(Calculator, CaseScreensAndUnitKeys) {
  auto strong = runBremola(R"("1" "2" "x" wait:1)");
  EXPECT_EQ(strong.text(1, 29, 22), " pH di una Base forte ");
  EXPECT_EQ(strong.at(1, 29).attr, attributeOf(0, 7));
  EXPECT_EQ(strong.text(3, 15, 45), "La concentrazione della base e' espressa in :");
  EXPECT_EQ(strong.text(5, 15, 40), "Normalita',  Molarita',  mOle,  Grammi ?");
  // Colour 4 marks just the letter that picks the unit: N at column 15, M at 28, the O of mOle at
  // 41 and G at 47. The neighbours in colour 3 show that the mark covers one letter only.
  const std::pair<int, int> strongLetters[] = {{15, 4}, {16, 3}, {28, 4}, {40, 3}, {41, 4}, {42, 3}, {47, 4}, {48, 3}};
  for (auto [column, fg] : strongLetters) EXPECT_EQ(strong.at(5, column).attr, attributeOf(fg, 0)) << column;
  EXPECT_EQ(strong.text(25, 70, 7), "10:00:0");

  // the weak cases have no molarity: M is ignored like any other key
  auto weak = runBremola(R"("1" "4" "m" "M")");
  EXPECT_EQ(weak.text(1, 30, 23), " pH di una Base debole ");
  EXPECT_EQ(weak.text(5, 27, 28), "Normalita',  mOle,  Grammi ?");
  EXPECT_EQ(weak.text(9, 1, 10), std::string(10, ' '));
  auto units = runBremola(R"("1" "3" "G")");
  EXPECT_EQ(units.text(7, 1, 44), "Concentrazione in <Grammi>       min 0.001  ");
}

TEST(Calculator, ContinuePromptRepeatsTheCaseOrGoesBackToTheMenu) {
  // The x is ignored at the prompt and the c starts the same case again, with the row of the
  // results cleared.
  auto again = runBremola(calculation("1", "n", {"0.01"}) + R"( "x" "c")");
  EXPECT_EQ(again.text(1, 29, 22), " pH di un Acido forte ");
  EXPECT_EQ(again.text(23, 1, 20), std::string(20, ' '));
  // Whole seconds are compared here, which works because the keys before the wait take up less
  // than a second; the clock goes on running while the prompt waits.
  auto clock = runBremola(calculation("1", "n", {"0.01"}) + R"( wait:4 "x")");
  EXPECT_EQ(clock.text(25, 70, 8), "10:00:04");
  EXPECT_EQ(clock.at(25, 70).attr, attributeOf(3, 0));
  auto menu = runBremola(calculation("1", "n", {"0.01"}) + R"( "M")");
  EXPECT_EQ(menu.text(7, 33, 12), " Calcolo pH ");
}

TEST(Calculator, BadFormulas) {
  struct Case {
    std::string keys;
    int reports;        // key waits of the report before the run ends at the next screen
    const char* where;  // what the screen shows after them
  };
  // A report ends either at the prompt to continue or in the calculator's menu. The last script
  // needs two keys: in the strong cases the open bracket is reported and the reading goes on, so
  // the bad NACL behind it is reported as well.
  const Case cases[] = {
      {calculation("1", "g", {"1", "h2o"}), 1, "continue"},
      {calculation("1", "g", {"1", "H2o"}), 1, "continue"},
      {calculation("1", "g", {"1", "(H2O"}), 1, "continue"},
      {calculation("3", "g", {"1", "Ca(OH2"}), 1, "continue"},
      {calculation("1", "g", {"1", "NACL"}), 1, "menu"},
      {calculation("1", "g", {"1", "H0"}), 1, "menu"},
      {calculation("1", "g", {"1", "HHHHHHHHHHHHHHHHHHHHH"}), 1, "menu"},
      {calculation("1", "g", {"1", "(NACL"}), 2, "menu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // This run stops at the report itself; the second one, with a Space for each report, shows
    // where the program goes from there.
    auto waiting = runBremola(c.keys);
    EXPECT_EQ(waiting.text(20, 26, 24), "La FORMULA non é esatta!");
    EXPECT_EQ(waiting.at(20, 26).attr, attributeOf(6, 0));
    EXPECT_EQ(waiting.text(24, 2, 16), "premere un tasto");
    std::string keys = c.keys;
    for (int i = 0; i < c.reports; ++i) keys += " Space";
    auto after = runBremola(keys);
    if (std::string(c.where) == "menu") {
      EXPECT_EQ(after.text(7, 33, 12), " Calcolo pH ");
    } else {
      EXPECT_EQ(after.text(25, 1, 32), " <C> = continua      <M> = menu'");
      // The request for a key is wiped, while the report itself stays on the screen.
      EXPECT_EQ(after.text(24, 2, 16), std::string(16, ' '));
      EXPECT_EQ(after.text(20, 26, 24), "La FORMULA non é esatta!");
      EXPECT_EQ(after.text(18, 1, 10), std::string(10, ' '));  // no results
      EXPECT_EQ(after.text(11, 1, 10), std::string(10, ' '));  // nor the volume asked
    }
  }
  // with the balance check only, the scan runs on and shows the molar mass of what it read
  auto unbalanced = runBremola(calculation("1", "g", {"1", "(H2O"}) + " Space");
  // 2 * 1.008 + 15.999 = 18.015, shown with two decimals as 18.02.
  EXPECT_EQ(unbalanced.text(9, 60, 14), "P.M. =  18.02 ");
  EXPECT_EQ(unbalanced.at(9, 60).attr, attributeOf(3, 0));
}

TEST(Calculator, HelpPage) {
  auto r = runBremola(R"("1" "6" wait:2)");
  EXPECT_EQ(r.text(1, 25, 31), " Formule per il calcolo del pH ");
  EXPECT_EQ(r.text(3, 1, 63), "Acidi forti : essendo [H+] = Ca  avremo che:    pH = - log [H+]");
  EXPECT_EQ(r.at(3, 49).attr, attributeOf(6, 0));
  // 34 screen columns: 8 for the label, 25 for the dashes and 1 for the blank that ends the bar.
  EXPECT_EQ(r.text(7, 31, 34), " [H+] = " + std::string() + "─────────────────────────" + " ");
  EXPECT_EQ(r.text(8, 50, 1), "2");
  EXPECT_EQ(r.text(16, 1, 79), "Acidi deboli :essendo [H+] = sqr (Ka * (Ca - [H+])) avremo che: pH = - log [H+]");
  EXPECT_EQ(r.text(21, 1, 54), "                     pOH = - log [OH-] e pH = 14 - pOH");
  EXPECT_EQ(r.text(25, 1, 16), "premere un tasto");
  EXPECT_EQ(r.text(1, 70, 7), "10:00:0");
  pc::testing::expectScreen(r, std::filesystem::path(BREMOLA_SCREENS_DIR) / "help_page.txt");
  // Any key closes the page, and the x is used up by it, so the menu waits for a new one.
  auto back = runBremola(R"("1" "6" "x")");
  EXPECT_EQ(back.text(7, 33, 12), " Calcolo pH ");
}

}  // namespace
}  // namespace bremola::testing
