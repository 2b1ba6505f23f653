#include "launcher/disk_folder.hpp"

#include "pc/disk.hpp"

#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

namespace launcher {

std::filesystem::path defaultDiskFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quintara" / "disk";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quintara" / "disk";
  return std::filesystem::current_path() / "quintara-disk";
}

std::filesystem::path shippedDataFolder(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  auto installed = exe.parent_path().parent_path() / "share" / "quintara" / "disk";
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return QUINTARA_BUILD_DATA_DIR;
}

std::string prepareDiskFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) return "cannot create the disk folder " + folder.string();
  // Each shipped file is copied in once: a file the user (or a program) deleted stays deleted,
  // and a file shipped by a newer version still reaches an older folder.
  const auto ledgerPath = folder / kSeededLedger;
  std::set<std::string> seeded;
  {
    std::ifstream in(ledgerPath);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) seeded.insert(line);
  }
  pc::Disk disk(folder);
  std::ofstream ledger;
  for (const auto& entry : std::filesystem::directory_iterator(shipped, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (seeded.count(name)) continue;
    if (!disk.exists(name)) {
      auto target = folder / name;
      std::filesystem::copy_file(entry.path(), target, ec);
      if (ec) return "cannot copy " + name + " into " + folder.string();
      std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    }
    if (!ledger.is_open()) ledger.open(ledgerPath, std::ios::app);
    ledger << name << "\n";
  }
  if (ledger.is_open() && !ledger) return "cannot write " + ledgerPath.string();
  return {};
}

}  // namespace launcher
