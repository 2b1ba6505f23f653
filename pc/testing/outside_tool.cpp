/*
 * Tells whether an outside program or Python module can be used: nothing is returned when it can,
 * and a sentence naming the Debian package when it cannot. Programs are only looked up, not run,
 * while a module is tried by importing it in a child process.
 */
#include "pc/testing/outside_tool.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace pc::testing {
namespace {

// A folder that may be searched passes X_OK too, so folders are ruled out separately.
bool executable(const std::filesystem::path& p) { return ::access(p.c_str(), X_OK) == 0 && !std::filesystem::is_directory(p); }

std::string reason(std::string_view what, std::string_view package) {
  return std::string(what) + " is not installed (Debian package " + std::string(package) + ")";
}

}  // namespace

std::optional<std::string> missingProgram(std::string_view program, std::string_view package) {
  // A name with a slash is taken as a path and PATH is not consulted.
  if (program.find('/') != std::string_view::npos) {
    if (executable(std::string(program))) return std::nullopt;
    return reason(program, package);
  }
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    // With "/usr/bin:/bin" the colon is at 8, so /usr/bin is tried and 9 characters are removed;
    // /bin then has no colon, is tried whole, and the loop ends.
    const auto colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    if (!dir.empty() && executable(std::filesystem::path(dir) / program)) return std::nullopt;
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return reason(program, package);
}

std::optional<std::string> missingPythonModule(std::string_view module, std::string_view package) {
  const std::string python = "/usr/bin/python3";
  if (!executable(python)) return reason(python, "python3");
  const std::string statement = "import " + std::string(module);
  const char* argv[] = {python.c_str(), "-c", statement.c_str(), nullptr};
  pid_t pid = 0;
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Standard output and error go nowhere, so a failed import does not print its traceback among
  // the test's messages.
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const int started = posix_spawn(&pid, python.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  // The order matters: pid is meaningful only if the spawn succeeded, and status only once the
  // child was waited for. A child killed by a signal counts as a missing module.
  if (started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  return reason("the Python module " + std::string(module), package);
}

}  // namespace pc::testing
