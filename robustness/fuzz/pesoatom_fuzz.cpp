// pesoatom.dat as bremola reads it, and a look-up in what it gives.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bremola/element_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto table = bremola::parseElementTable(std::string_view(reinterpret_cast<const char*>(data), size))) {
    (void)table->find("H");
    (void)table->find("Cl");
  }
  return 0;
}
