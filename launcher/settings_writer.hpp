#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace launcher {

// --write-config: the settings file with every setting at its default. A file already there is
// left as it is. Says what it did on `err`; returns the exit status.
int writeSettingsFile(const std::filesystem::path& file, const std::vector<std::string>& programNames, std::ostream& err);

}  // namespace launcher
