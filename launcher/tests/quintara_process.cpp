/*
 * Starts a real quintara as a child process, feeds its standard input and waits for its status.
 * The caller goes from start to type, if there is input to send, and then to wait; the pid and the
 * pipe end in Process carry the state between them.
 */
#include "quintara_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "launcher/shipped_files.hpp"

extern char** environ;

namespace quintara_test {

Process start(const std::string& quintara, const std::vector<std::string>& args, const std::filesystem::path& errFile,
              bool pipedInput) {
  std::vector<char*> argv{const_cast<char*>(quintara.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int pipeEnds[2] = {-1, -1};
  // Without O_CLOEXEC the child would inherit the writing end too and never see the end of its
  // input. The copy made by dup2 doesn't carry the flag, so standard input stays open in the
  // child.
  if (pipedInput && ::pipe2(pipeEnds, O_CLOEXEC) == 0) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  Process p;
  if (posix_spawn(&p.pid, quintara.c_str(), &actions, nullptr, argv.data(), environ) != 0) p.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnds[0] >= 0) {
    ::close(pipeEnds[0]);
    p.input = pipeEnds[1];
  }
  return p;
}

int Process::wait() {
  // The input is closed first, since a child still reading it would never end and the wait would
  // hang.
  if (input >= 0) ::close(input), input = -1;
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  pid = -1;
  // A child killed by a signal gives 128 plus its number, as in a shell: signal 9 becomes 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Process::type(const std::string& text) {
  // A write to a pipe may take part of the text, so the loop goes on from what was done.
  for (size_t done = 0; input >= 0 && done < text.size();) {
    ssize_t n = ::write(input, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (input >= 0) ::close(input), input = -1;
}

std::filesystem::path installAt(const std::filesystem::path& prefix) {
  auto shipped = prefix / "share" / "quintara" / "disk";
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(shipped);
  const auto quintara = prefix / "bin" / "quintara";
  std::error_code ec;
  // A hard link can't cross file systems, hence the copy when it fails.
  std::filesystem::create_hard_link(QUINTARA, quintara, ec);
  if (ec) std::filesystem::copy_file(QUINTARA, quintara);
  for (const auto& name : launcher::shippedFileNames())
    std::filesystem::copy_file(std::filesystem::path(QUINTARA_BUILT_DISK) / name, shipped / name);
  return quintara;
}

}  // namespace quintara_test
