// A batch file run by the command interpreter, with the disk's programs standing in.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "fuzz_disk.hpp"
#include "pc/machine/command_interpreter.hpp"
#include "pc/machine/machine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& folder = fuzz::scratchFolder();
  std::ofstream(folder / "quintara.bat", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::ofstream(folder / "addio.txt", std::ios::binary) << "Arrivederci\r\n";
  pc::Machine machine(pc::Profile{}, pc::Clock::virtualAt(0), folder);
  int runs = 0;
  pc::CommandInterpreter shell(machine, [&](std::string_view name) -> std::optional<pc::CommandInterpreter::ProgramOutcome> {
    if (name != "menu" && name != "torvino" && name != "rastelo") return std::nullopt;
    // the boot loop never ends by itself; a person would stop it
    if (++runs > 50) throw pc::SessionEnd{0, "enough"};
    return pc::CommandInterpreter::ProgramOutcome{0, name != "rastelo"};
  });
  try {
    shell.runBatch("quintara");
  } catch (const pc::SessionEnd&) {
  }
  return 0;
}
