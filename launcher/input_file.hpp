#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace launcher {

// A file of the host the launcher reads (the settings, a key script, a shipped file): its bytes,
// or why it gives none. A folder or a device is no such file, and a read error is said, not thrown.
struct InputFile {
  std::optional<std::string> bytes;
  std::string problem;  // "is a folder", "is a device", or the system's reason
};
InputFile readInputFile(const std::filesystem::path& file);
// Standard input to its end, whatever it is (a terminal, typed to Ctrl+D, is fine); a read error is said.
InputFile readStandardInput();

}  // namespace launcher
