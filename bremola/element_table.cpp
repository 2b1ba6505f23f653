/*
 * Turns the file's bytes into a list of elements and finds a symbol by walking through that list.
 */
#include "bremola/element_table.hpp"

#include <cmath>

#include "pc/runtime/sequential_file.hpp"

namespace bremola {

// Null when no symbol matches; otherwise the pointer leads into `elements` and holds only while
// that vector is unchanged.
const Element* ElementTable::find(std::string_view symbol) const {
  for (const auto& e : elements)
    if (e.symbol == symbol) return &e;
  return nullptr;
}

std::optional<ElementTable> parseElementTable(std::string_view bytes) {
  pc::SequentialReader fields(bytes);
  ElementTable table;
  table.elements.reserve(ElementTable::kRecords);
  for (int record = 0; record < ElementTable::kRecords; ++record) {
    auto number = fields.number();
    auto symbol = fields.text();
    auto name = fields.text();
    auto weight = fields.number();
    // One missing field discards the whole table.
    if (!number || !symbol || !name || !weight) return std::nullopt;
    table.elements.push_back({static_cast<int>(std::lround(*number)), *symbol, *name, *weight});
  }
  return table;
}

}  // namespace bremola
