/*
 * Starts an X server as a child process, reads its display number through a pipe and points the
 * environment at it; the destructor ends and reaps the child.
 */
#include "pc/testing/xvfb.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "pc/testing/outside_tool.hpp"

namespace pc::testing {

Xvfb::Xvfb() {
  if (auto missing = missingProgram("Xvfb", "xvfb")) {
    problem_ = *missing;
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    problem_ = "no pipe for Xvfb";
    return;
  }
  pid_ = fork();
  if (pid_ < 0) {
    problem_ = "cannot start Xvfb";
    return;
  }
  if (pid_ == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only if execlp fails; _exit leaves without running the exit handlers copied from the
    // parent.
    _exit(127);
  }
  // With this copy closed, a child that dies gives end of file, and the loop below ends without
  // waiting out its 10 seconds.
  close(fds[1]);
  // Xvfb writes the display number it took once it accepts clients.
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') display_ += c;
  close(fds[0]);
  if (display_.empty()) {
    problem_ = "Xvfb did not start";
    return;
  }
  display_ = ":" + display_;
  setenv("DISPLAY", display_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Xvfb::~Xvfb() {
  // When nothing was forked pid_ is still -1, and kill(-1) would signal every process it may
  // reach.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace pc::testing
