#pragma once
#include <filesystem>
#include <string>

namespace launcher {

// The per-user disk folder: $XDG_DATA_HOME/quintara/disk, or ~/.local/share/quintara/disk.
std::filesystem::path defaultDiskFolder();
// The shipped disk files: beside an installed quintara, or in the build tree.
std::filesystem::path shippedDataFolder(const char* argv0);
// The file in the disk folder that lists the shipped files already copied in.
inline constexpr const char* kSeededLedger = ".quintara-seeded";
// Creates the folder if needed and copies in, once each, the shipped files it lacks, overwriting
// nothing. Returns an error text, empty on success.
std::string prepareDiskFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped);

}  // namespace launcher
