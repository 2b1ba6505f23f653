#include "bremola/element_table.hpp"

namespace bremola {

const Element* ElementTable::find(std::string_view symbol) const {
  for (const auto& e : elements)
    if (e.symbol == symbol) return &e;
  return nullptr;
}

}  // namespace bremola
