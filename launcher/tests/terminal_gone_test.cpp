// The terminal goes away without a hang-up signal (a session of its own, the terminal's server
// killed): the front-end ends rather than spinning on a dead terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "pc/testing/headless_run.hpp"

namespace {

TEST(TerminalGone, TheSessionEndsWhenItsTerminalCloses) {
  int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) GTEST_SKIP() << "no pseudo-terminal can be opened here";
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  std::string slaveName = ptsname(master);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ASSERT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
  auto disk = pc::testing::freshDisk();
  std::string diskOption = "--disk=" + disk.string();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setsid();  // no controlling terminal: nobody sends a hang-up
    int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) _exit(90);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    setenv("TERM", "xterm-256color", 1);
    execl(QUINTARA_PROBE, QUINTARA_PROBE, "run", "sonda", "--frontend=terminal", diskOption.c_str(), static_cast<char*>(nullptr));
    _exit(91);
  }
  // The screen is drawn: the front-end is waiting for a key. Nothing here is bounded by how long
  // a loaded machine takes; only the probe ending first, or a give-up far beyond any load, stops
  // the wait.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  std::string shown;
  while (shown.find("Sonda pronta") == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 50) > 0) {
      char buf[4096];
      ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) shown.append(buf, static_cast<size_t>(n));
      if (n <= 0) {
        // the terminal's other side is closed: the probe may have ended (left to be reaped below)
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
  }
  EXPECT_NE(shown.find("Sonda pronta"), std::string::npos) << "the probe never showed its screen";

  // Ended, or spinning: the processor time the probe uses after its terminal closes, which load
  // does not stretch; its start, slow under the sanitizers on a busy machine, is not counted.
  auto cpuOf = [](pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  };
  constexpr double kSpinning = 2.0;
  const double before = cpuOf(child);
  close(master);
  const auto endBy = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  int status = 0;
  rusage usage{};
  pid_t done = 0;
  while ((done = wait4(child, &status, WNOHANG, &usage)) == 0) {
    if (cpuOf(child) - before > kSpinning || std::chrono::steady_clock::now() > endBy) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (done == 0) {
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    ADD_FAILURE() << "still running after its terminal closed";
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGHUP);
  }
  double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  EXPECT_LT(cpu - before, kSpinning) << "the front-end spun on the closed terminal";
}

}  // namespace
