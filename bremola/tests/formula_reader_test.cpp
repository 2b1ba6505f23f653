#include "bremola/formula_reader.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "bremola_fixture.hpp"
#include "pc/testing/file_bytes.hpp"

namespace bremola::testing {
namespace {

using Stop = FormulaScan::Stop;

const ElementTable& shippedTable() {
  static const ElementTable table = [] {
    return *parseElementTable(pc::testing::fileBytes(std::filesystem::path(BREMOLA_DATA_DIR) / "pesoatom.dat"));
  }();
  return table;
}

// Weights as the shipped table holds them, summed here by hand.
constexpr double kH = 1.008, kC = 12.011, kN = 14.007, kO = 15.999, kNa = 22.990, kAl = 26.982, kP = 30.974, kS = 32.06,
                 kCl = 35.45, kCa = 40.078;

TEST(FormulaReader, MolarMassesAndFaults) {
  struct Case {
    const char* formula;
    Stop stop;
    bool balanced;
    double molarMass;  // to 2 decimals
  };
  const Case cases[] = {
      {"H2SO4", Stop::None, true, 98.07},  // 2 H + S + 4 O = 98.072
      {"Ca(OH)2", Stop::None, true, 74.09},
      {"CaO2H2", Stop::None, true, 74.09},
      {"Al2(SO4)3", Stop::None, true, 342.13},  // 2 Al + 3 S + 12 O = 342.132
      {"C12H22O11", Stop::None, true, 342.30},  // two-digit counts: 342.297
      {"NaCl", Stop::None, true, 58.44},
      {"2H2O", Stop::None, true, 18.02},       // a leading digit counts for nothing
      {"C123", Stop::None, true, 144.13},      // nor a third digit
      {"(OH)0", Stop::None, true, 17.01},      // a group of 0 counts once
      {"(H2O", Stop::None, false, 18.02},      // scanned all the same
      {"H0", Stop::None, true, 0},             // a count of 0 weighs nothing
      {"NACL", Stop::UnknownSymbol, true, 0},  // N, then A: no such element
      {"Na Cl", Stop::UnknownSymbol, true, 0},
      {"CuSO4.5H2O", Stop::UnknownSymbol, true, 0},
      {"h2o", Stop::LowerCase, true, 0},
      {"H2o", Stop::LowerCase, true, 0},   // after a digit a lower-case letter cannot go on a symbol
      {"]H2O", Stop::LowerCase, true, 0},  // "]", "^", "_" and the back quote count as lower case
      {"`H", Stop::LowerCase, true, 0},
      {"(H2O))", Stop::None, false, 18.02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const FormulaScan scan = scanFormula(shippedTable(), c.formula);
    EXPECT_EQ(scan.stop, c.stop);
    EXPECT_EQ(scan.balanced, c.balanced);
    if (c.stop == Stop::None) {
      EXPECT_FLOAT_EQ(scan.molarMass, static_cast<float>(c.molarMass));
    }
  }
  EXPECT_NEAR(2 * kH + kS + 4 * kO, 98.072, 1e-9);
  EXPECT_NEAR(kCa + 2 * kO + 2 * kH, 74.092, 1e-9);
  EXPECT_NEAR(2 * kAl + 3 * kS + 12 * kO, 342.132, 1e-9);
  EXPECT_NEAR(12 * kC + 22 * kH + 11 * kO, 342.297, 1e-9);
  EXPECT_NEAR(kNa + kCl, 58.44, 1e-9);
}

TEST(FormulaReader, SymbolsAreSplitAsTyped) {
  const FormulaScan scan = scanFormula(shippedTable(), "Al2(SO4)3");
  ASSERT_EQ(scan.entries.size(), 3u);
  EXPECT_EQ(scan.entries[0].symbol, "Al");
  EXPECT_FLOAT_EQ(scan.entries[0].weight, static_cast<float>(2 * kAl));
  EXPECT_EQ(scan.entries[1].symbol, "S");
  EXPECT_FLOAT_EQ(scan.entries[1].weight, static_cast<float>(3 * kS));
  EXPECT_EQ(scan.entries[2].symbol, "O");
  EXPECT_FLOAT_EQ(scan.entries[2].weight, static_cast<float>(12 * kO));
}

// Parentheses do not nest: an inner "(" takes the digits after the first ")" and every ")" sets
// the multiplier back to 1.
TEST(FormulaReader, NestedGroupsCountAsTheOldReaderDid) {
  ElementTable table;
  table.elements = {{1, "A", "a", 1}, {2, "B", "b", 100}};
  EXPECT_FLOAT_EQ(scanFormula(table, "((A)2B)3").molarMass, 2 * 1 + 100);
}

// A group followed by a symbol and its count does not take that count: (NH4)H2PO4 is one NH4.
TEST(FormulaReader, GroupMultiplierIsOnlyTheDigitsRightAfterTheParenthesis) {
  EXPECT_NEAR(scanFormula(shippedTable(), "(NH4)H2PO4").molarMass, kN + 6 * kH + kP + 4 * kO, 0.006);
  EXPECT_NEAR(scanFormula(shippedTable(), "(NH4)12").molarMass, 12 * (kN + 4 * kH), 0.006);
}

TEST(FormulaReader, FirstMatchInTableOrderWins) {
  ElementTable table;
  table.elements = {{1, "X", "first", 2}, {2, "X", "second", 3}};
  EXPECT_FLOAT_EQ(scanFormula(table, "X").molarMass, 2);
}

TEST(FormulaReader, TwentySymbolsAtMost) {
  const std::string twenty(20, 'H');
  EXPECT_EQ(scanFormula(shippedTable(), twenty).stop, Stop::None);
  EXPECT_FLOAT_EQ(scanFormula(shippedTable(), twenty).molarMass, 20.16f);
  EXPECT_EQ(scanFormula(shippedTable(), twenty + "H").stop, Stop::TooManySymbols);
  EXPECT_EQ(scanFormula(shippedTable(), "C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6").stop, Stop::TooManySymbols);
}

}  // namespace
}  // namespace bremola::testing
