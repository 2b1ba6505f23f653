// The key-script parser: any bytes give steps or one short error line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "pc/host/headless/key_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    double waited = 0;
    for (const auto& step : pc::headless::parseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size)))
      if (const auto* w = std::get_if<pc::headless::WaitStep>(&step)) waited += w->seconds;
    // The waits of one script may add up to a day, 86400 seconds; anything longer traps, which the
    // fuzzer reports.
    if (waited > 24 * 3600.0) __builtin_trap();
  } catch (const pc::headless::ScriptError& e) {
    if (std::strlen(e.what()) > 200) __builtin_trap();
    // The cast matters: where char is signed, bytes from 0x80 up would be negative and count as
    // control characters.
    for (const char* c = e.what(); *c; ++c)
      if (static_cast<unsigned char>(*c) < 0x20 || static_cast<unsigned char>(*c) == 0x7f) __builtin_trap();
  }
  return 0;
}
