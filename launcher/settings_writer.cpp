/*
 * Writes a new settings file with the default text and refuses to replace anything that already
 * bears its name. The name is looked up first for a clear message, then the parent folders are
 * made, and the file is created, written and synced. A failure after creation removes it again.
 */
#include "launcher/settings_writer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "launcher/options.hpp"
#include "launcher/user_folders.hpp"
#include "pc/host/messages.hpp"

namespace launcher {
namespace {

// Creates the file only when nothing of that name is there; a file cut short is not left behind.
bool writeNewFile(const std::filesystem::path& file, const std::string& text) {
  // O_EXCL makes check and creation one step, so a file that appears after the caller's look is
  // not overwritten.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // `ok` stands last so that fsync and close run even after a failed write.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(file.c_str());
  return ok;
}

}  // namespace

int writeSettingsFile(const std::filesystem::path& file, const std::vector<std::string>& names, std::ostream& err) {
  using pc::tr;
  if (file.empty()) {
    err << "quintara: " << tr("there is no home folder for the settings file: name one with --config") << "\n";
    return 2;
  }
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as there.
  if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
    err << "quintara: " << tr("{1} is there already; it stays as it is", {displayPath(file)}) << "\n";
    return 1;
  }
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!writeNewFile(file, defaultSettingsText(names))) {
    err << "quintara: " << tr("cannot write {1}", {displayPath(file)}) << "\n";
    return 1;
  }
  err << "quintara: " << tr("{1} written", {displayPath(file)}) << "\n";
  return 0;
}

}  // namespace launcher
