#include "launcher/disk_folder.hpp"

#include "launcher/executable_path.hpp"
#include "launcher/input_file.hpp"
#include "pc/host/messages.hpp"
#include "pc/machine/disk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

namespace launcher {

using pc::tr;

std::filesystem::path defaultDiskFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quintara" / "disk";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quintara" / "disk";
  return std::filesystem::current_path() / "quintara-disk";
}

std::filesystem::path shippedDataFolder(const char* argv0) {
  std::error_code ec;
  auto exe = executablePath(ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  auto installed = exe.parent_path().parent_path() / "share" / "quintara" / "disk";
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return QUINTARA_BUILD_DATA_DIR;
}

namespace {

std::optional<std::string> slurp(const std::filesystem::path& file) { return readInputFile(file).bytes; }

// A copy cut short by a full disk or a kill, by an earlier version that copied straight onto the
// target: the first part of the shipped file and nothing more.
bool cutShort(const std::filesystem::path& file, const std::string& shipped) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size >= shipped.size()) return false;
  auto bytes = slurp(file);
  return bytes && shipped.compare(0, bytes->size(), *bytes) == 0;
}

// Writes the whole file under a temporary name and renames it into place, so the target is
// either missing or whole.
bool copyWhole(const std::string& bytes, const std::filesystem::path& target) {
  auto temp = pc::Disk::temporaryFor(target);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (fd >= 0) {
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
  }
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::string prepareDiskFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) return tr("cannot create the disk folder {1}", {folder.string()});
  pc::Disk disk(folder);
  disk.removeStaleTemporaries();
  // Each shipped file is copied in once: a file the user (or a program) deleted stays deleted,
  // and a file shipped by a newer version still reaches an older folder. A file is recorded as
  // copied only once it is whole in its place.
  const auto ledgerPath = folder / kSeededLedger;
  std::set<std::string> seeded;
  if (auto text = slurp(ledgerPath)) {
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) seeded.insert(line);
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(shipped, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::ofstream ledger;
  for (const auto& source : files) {
    std::string name = source.filename().string();
    auto present = disk.find(name);
    if (seeded.count(name) && !present) continue;
    std::optional<std::string> bytes;
    if (present) {
      if (std::filesystem::file_size(*present, ec) < std::filesystem::file_size(source, ec)) bytes = slurp(source);
      if (!bytes || !cutShort(*present, *bytes)) {
        if (!seeded.count(name)) {
          if (!ledger.is_open()) ledger.open(ledgerPath, std::ios::app);
          ledger << name << "\n" << std::flush;
        }
        continue;
      }
    }
    if (!bytes) bytes = slurp(source);
    if (!bytes || !copyWhole(*bytes, present.value_or(folder / name))) return "cannot copy " + name + " into " + folder.string();
    if (!seeded.count(name)) {
      if (!ledger.is_open()) ledger.open(ledgerPath, std::ios::app);
      ledger << name << "\n" << std::flush;
    }
  }
  if (ledger.is_open() && !ledger) return "cannot write " + ledgerPath.string();
  return {};
}

}  // namespace launcher
