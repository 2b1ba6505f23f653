#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "bremola/element_table.hpp"

namespace bremola {

struct Session;

// What the scan of a formula found; no screen involved.
struct FormulaScan {
  enum class Stop {
    None,            // scanned to the end
    LowerCase,       // a character 93-122 where a symbol should begin
    UnknownSymbol,   // a symbol no record holds
    TooManySymbols,  // more than the entry list holds
  };
  static constexpr int kMaxEntries = 20;

  struct Entry {
    std::string symbol;
    float weight;  // atomic weight x count x group multiplier
  };

  bool balanced = true;  // as many "(" as ")"
  Stop stop = Stop::None;
  std::vector<Entry> entries;
  float molarMass = 0;  // sum of the entries, rounded to 2 decimals
};

// The formula as typed (code page 437 bytes, never empty).
FormulaScan scanFormula(const ElementTable& table, std::string_view formula);

// The three ways the reader can end for its caller.
enum class FormulaOutcome {
  Accepted,   // molar mass shown and returned
  Rejected,   // formula-valid flag cleared: the caller skips to its continue prompt
  Abandoned,  // the caller's dialogue ends and the calculator's menu is shown again
};
struct FormulaReading {
  FormulaOutcome outcome;
  float molarMass = 0;
};

// Scans the formula, makes the bad-formula report for each fault found and prints "P.M. = " at
// row 9, column 60 when the scan ran to its end.
FormulaReading readFormula(Session& session, std::string_view formula);

// "La FORMULA non é esatta!" at row 20, a key, the key prompt of row 24 blanked again.
void badFormulaReport(Session& session);

}  // namespace bremola
