#include "bremola/formula_reader.hpp"

#include <cmath>
#include <string>

#include "bremola/colours.hpp"
#include "bremola/numbers.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
int digit(char c) { return c - '0'; }
// The lower-case letters and "]", "^", "_" and the back quote: they can only continue a symbol.
bool continuesSymbol(char c) { return c >= 93 && c <= 122; }

// The group multiplier from the digits right after the first ")" at or after `from`; `current`
// when there is none. A missing or 0 first digit counts as 1; a second digit is read only after a
// first, so in (NH4)H2PO4 the 2 of H2 is not taken for the group.
int groupMultiplier(std::string_view f, size_t from, int current) {
  const size_t close = f.find(')', from);
  if (close == std::string_view::npos) return current;
  const bool first = close + 1 < f.size() && isDigit(f[close + 1]);
  int p = first ? digit(f[close + 1]) : 0;
  if (p == 0) p = 1;
  if (first && close + 2 < f.size() && isDigit(f[close + 2])) p = 10 * p + digit(f[close + 2]);
  return p;
}

}  // namespace

FormulaScan scanFormula(const ElementTable& table, std::string_view f) {
  FormulaScan scan;
  int depth = 0;
  for (char c : f) depth += (c == '(') - (c == ')');
  scan.balanced = depth == 0;

  int count = 1;
  int group = 1;
  float sum = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '(') {
      group = groupMultiplier(f, i, group);
    } else if (c == ')') {
      group = 1;
    } else if (continuesSymbol(c)) {
      scan.stop = FormulaScan::Stop::LowerCase;
      return scan;
    } else if (isDigit(c)) {
      // a count already taken by the symbol before it, or a digit with nothing to count
    } else {
      std::string symbol(1, c);
      while (i + 1 < f.size() && continuesSymbol(f[i + 1])) symbol += f[++i];
      if (i + 1 < f.size() && isDigit(f[i + 1])) {
        count = digit(f[i + 1]);
        if (i + 2 < f.size() && isDigit(f[i + 2])) count = 10 * count + digit(f[i + 2]);
      }
      const Element* element = table.find(symbol);
      if (!element) {
        scan.stop = FormulaScan::Stop::UnknownSymbol;
        return scan;
      }
      if (static_cast<int>(scan.entries.size()) == FormulaScan::kMaxEntries) {
        scan.stop = FormulaScan::Stop::TooManySymbols;
        return scan;
      }
      const float weight = element->weight * static_cast<float>(count) * static_cast<float>(group);
      scan.entries.push_back({symbol, weight});
      sum += weight;
      count = 1;
    }
  }
  scan.molarMass = roundTo(sum, 2);
  return scan;
}

void badFormulaReport(Session& s) {
  printAt(s, 20, 26, "La FORMULA non é esatta!"_cp437, colour::kBrown);
  printAt(s, 24, 2, "premere un tasto"_cp437, colour::kWhite);
  s.machine.readKey();
  printAt(s, 24, 2, std::string(16, ' '));
}

FormulaReading readFormula(Session& s, std::string_view formula) {
  const FormulaScan scan = scanFormula(s.elements, formula);
  if (!scan.balanced) badFormulaReport(s);
  switch (scan.stop) {
    case FormulaScan::Stop::LowerCase: badFormulaReport(s); return {FormulaOutcome::Rejected};
    case FormulaScan::Stop::UnknownSymbol:
    case FormulaScan::Stop::TooManySymbols: badFormulaReport(s); return {FormulaOutcome::Abandoned};
    case FormulaScan::Stop::None: break;
  }
  if (scan.molarMass == 0) {
    badFormulaReport(s);
    return {FormulaOutcome::Abandoned};
  }
  printAt(s, 9, 60, "P.M. = "_cp437, colour::kCyan);
  s.writer.print(printedValue(scan.molarMass));
  return {scan.balanced ? FormulaOutcome::Accepted : FormulaOutcome::Rejected, scan.molarMass};
}

}  // namespace bremola
