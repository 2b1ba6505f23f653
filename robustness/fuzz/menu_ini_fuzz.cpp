// menu.ini as the menu reads it, and what it writes back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/state_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto state = menu::parseStateFile(std::string_view(reinterpret_cast<const char*>(data), size))) {
    auto again = menu::parseStateFile(menu::formatStateFile(*state));
    if (!again || !(*again == *state)) __builtin_trap();  // what it writes it reads back the same
  }
  return 0;
}
