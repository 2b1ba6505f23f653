#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bremola {

// One record of pesoatom.dat. The number and the name are read but not used.
struct Element {
  int number = 0;
  std::string symbol;  // as it must be written in a formula: H, He, Cl
  std::string name;
  float weight = 0;
};

// The 103 elements in file order; a symbol is looked up from the first record on.
struct ElementTable {
  static constexpr int kRecords = 103;
  static constexpr int kFields = 4 * kRecords;
  static constexpr std::string_view kFileName = "pesoatom.dat";
  std::vector<Element> elements;

  // The first element whose symbol matches exactly (case counts).
  const Element* find(std::string_view symbol) const;
};

// The table from the bytes of pesoatom.dat: 412 sequential fields (number, symbol, name, weight
// for each record) separated by commas or line ends; anything after them is ignored. Nothing when
// the file holds fewer fields or a number field is not a number.
std::optional<ElementTable> parseElementTable(std::string_view bytes);

}  // namespace bremola
