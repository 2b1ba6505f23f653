// What the window and the terminal front-ends cost while a program waits for a key: the CPU of
// the quintara process over a span of real time (all its threads), the window's resident memory
// (under 15 MB), and the time from starting quintara to the menu's first screen in the window,
// seen from the X server. A figure that could not be measured is a failure, never a pass.
//
// usage: frontend_cost SECONDS QUINTARA [EXECUTABLE PROGRAM ...]: QUINTARA boots the disk for the
// first picture; each EXECUTABLE runs PROGRAM for the idle figures.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pc/testing/xvfb.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double sinceMs(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

pid_t spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// The state letter of a live process (R, S, D, ...); nullopt when it is gone or a zombie.
std::optional<char> liveState(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  auto close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return std::nullopt;
  char state = line[close + 2];
  if (state == 'Z' || state == 'X') return std::nullopt;
  return state;
}

// The command name of a process as the kernel keeps it (at most 15 characters).
std::string commandName(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

// CPU seconds of a live process so far, every thread: the scheduler's own nanoseconds on the CPU
// (schedstat), which unlike the tick counts of /proc/PID/stat are exact for a process that wakes
// often for a moment. nullopt when there is no such process to read.
std::optional<double> cpuSeconds(pid_t pid) {
  if (!liveState(pid)) return std::nullopt;
  double total = 0;
  int tasks = 0;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    unsigned long long ns = 0;
    if (in >> ns) total += static_cast<double>(ns) / 1e9, ++tasks;
  }
  if (ec || tasks == 0) return std::nullopt;
  return total;
}

// A line of /proc/PID/status, e.g. "VmRSS"; empty when there is none.
std::string status(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) {
      auto v = line.substr(key.size() + 1);
      auto from = v.find_first_not_of(" \t");
      return from == std::string::npos ? std::string() : v.substr(from);
    }
  return {};
}

// Percent of one core over `seconds`, or why there is no figure: the process must be the one
// expected and alive from the first reading to the last.
struct Figure {
  std::optional<double> value;
  std::string problem;
};

Figure idleCpuPercent(pid_t pid, const std::string& expectedName, double seconds) {
  std::this_thread::sleep_for(std::chrono::seconds(2));  // past the start
  if (pid <= 0) return {std::nullopt, "no process"};
  if (auto name = commandName(pid); name != expectedName)
    return {std::nullopt, "process " + std::to_string(pid) + " is '" + name + "', not '" + expectedName + "'"};
  auto cpu0 = cpuSeconds(pid);
  auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  double wall = sinceMs(t0) / 1000;
  auto cpu1 = cpuSeconds(pid);
  if (!cpu0 || !cpu1) return {std::nullopt, "process " + std::to_string(pid) + " ended or could not be read"};
  return {100 * (*cpu1 - *cpu0) / wall, {}};
}

// The kernel's command name for an executable: its file name cut to 15 characters.
std::string kernelName(const std::string& exe) { return std::filesystem::path(exe).filename().string().substr(0, 15); }

bool report(const std::string& what, const Figure& f, double seconds, double target) {
  if (!f.value) {
    std::printf("%s: NOT MEASURED (%s): FAILED\n", what.c_str(), f.problem.c_str());
    return false;
  }
  bool pass = *f.value < target;
  std::printf("%s: %.3f%% of a core over %.0f s (target < %.1f%%): %s\n", what.c_str(), *f.value, seconds, target,
              pass ? "ok" : "OVER");
  return pass;
}

// The colour of the menu's selection screen behind the centre of the screen (text colour 1).
constexpr unsigned long kMenuBackground = 0x0000AA;

// Milliseconds from starting quintara to the menu's first screen on the X server (the screen's
// centre shows the menu's background); negative when it did not come within 5 s.
double firstPictureMs(Display* x, const std::vector<std::string>& args, pid_t& pid) {
  int cx = DisplayWidth(x, 0) / 2, cy = DisplayHeight(x, 0) / 2;
  auto t0 = Clock::now();
  pid = spawn(args);
  if (pid <= 0) return -1;
  while (sinceMs(t0) < 5000) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), cx, cy, 1, 1, AllPlanes, ZPixmap);
    unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
    if (image) XDestroyImage(image);
    if ((pixel & 0xFFFFFF) == kMenuBackground) return sinceMs(t0);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  char buf[256];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  if (p) pclose(p);
  return out;
}

// Idle CPU of one program in the window (on the given X server) and in the terminal (in tmux).
bool idleCosts(const std::string& exe, const std::string& program, const std::filesystem::path& disk, double seconds,
               bool window) {
  constexpr double kIdleTarget = 0.5;
  const std::string name = kernelName(exe);
  bool ok = true;
  if (window) {
    pid_t pid = spawn({exe, "run", program, "--frontend=sdl", "--disk=" + disk.string()});
    ok &= report("window, " + program + " waiting for a key", idleCpuPercent(pid, name, seconds), seconds, kIdleTarget);
    std::string rss = status(pid, "VmRSS"), peak = status(pid, "VmHWM"), threads = status(pid, "Threads");
    if (rss.empty() || peak.empty()) {
      std::printf("window, %s resident memory: NOT MEASURED (no process %d): FAILED\n", program.c_str(), pid);
      ok = false;
    } else {
      constexpr long kRssTargetKb = 15000;  // 15 MB
      long kb = std::atol(rss.c_str());
      bool pass = kb > 0 && kb < kRssTargetKb;
      ok &= pass;
      std::printf("window, %s resident memory: %s (peak %s), threads: %s (target < %ld kB): %s\n", program.c_str(), rss.c_str(),
                  peak.c_str(), threads.c_str(), kRssTargetKb, pass ? "ok" : "OVER");
      // Where it goes: the window's picture is shared memory with the X server, the libraries are files.
      std::printf(
          "  of which the window surface and other shared memory %s, libraries and the program %s, heap and stacks (ours and the "
          "libraries') %s\n",
          status(pid, "RssShmem").c_str(), status(pid, "RssFile").c_str(), status(pid, "RssAnon").c_str());
    }
    if (pid > 0) stop(pid);
  }
  if (run("command -v tmux").empty()) {
    std::printf("terminal: tmux is not installed: FAILED\n");
    return false;
  }
  std::string socket = "quintara-bench-" + std::to_string(getpid());
  run("tmux -L " + socket + " -u new-session -d -x 100 -y 30 'TERM=xterm-256color " + exe + " run " + program +
      " --frontend=terminal --disk=" + disk.string() + "'");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The pane runs quintara itself or a shell around it.
  pid_t pid = std::atoi(run("tmux -L " + socket + " display -p '#{pane_pid}' 2>/dev/null").c_str());
  if (pid > 0 && commandName(pid) != name) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t child = 0;
    pid = children >> child ? child : -1;
  }
  ok &= report("terminal, " + program + " waiting for a key", idleCpuPercent(pid, name, seconds), seconds, kIdleTarget);
  run("tmux -L " + socket + " kill-server 2>/dev/null");
  // The disk folder is the next run's: this quintara lets go of it when it has ended.
  for (int i = 0; i < 200 && liveState(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 != 1) {
    std::fprintf(stderr, "usage: frontend_cost SECONDS QUINTARA [EXECUTABLE PROGRAM ...]\n");
    return 2;
  }
  double seconds = std::atof(argv[1]);
  constexpr double kFirstPictureTarget = 80;
  auto disk = std::filesystem::temp_directory_path() / "quintara-bench-frontends";
  std::filesystem::create_directories(disk);
  bool ok = true;
  auto missing = [](const std::string& exe) {
    if (std::filesystem::exists(exe)) return false;
    std::printf("%s: not built: FAILED\n", exe.c_str());
    return true;
  };

  pc::testing::Xvfb xvfb;
  const std::string quintara = std::filesystem::absolute(argv[2]).string();
  if (!xvfb.running()) {
    std::printf("window: %s: FAILED\n", xvfb.problem().c_str());
    ok = false;
  } else if (missing(quintara)) {
    ok = false;
  } else {
    Display* x = XOpenDisplay(xvfb.display().c_str());
    // A disk folder of its own, seeded afresh: the menu starts in the colour set.
    auto bootDisk = disk / "boot";
    std::filesystem::remove_all(bootDisk);
    std::vector<std::string> args{quintara, "--frontend=sdl", "--disk=" + bootDisk.string()};
    std::vector<double> ms;
    for (int i = 0; i < 11; ++i) {
      pid_t pid = -1;
      double t = firstPictureMs(x, args, pid);
      if (pid > 0) stop(pid);
      if (i > 0) ms.push_back(t);  // the first run warms the caches
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::sort(ms.begin(), ms.end());
    if (ms.front() < 0) {
      std::printf("window, first picture: NOT MEASURED (the menu's screen did not show in 5 s in %zu of %zu runs): FAILED\n",
                  static_cast<size_t>(std::count_if(ms.begin(), ms.end(), [](double t) { return t < 0; })), ms.size());
      ok = false;
    } else {
      bool pass = ms.back() < kFirstPictureTarget;
      ok &= pass;
      std::printf(
          "window, first picture of the menu: %zu runs, median %.1f ms, best %.1f ms, worst %.1f ms (target < %.0f ms): %s\n",
          ms.size(), ms[ms.size() / 2], ms.front(), ms.back(), kFirstPictureTarget, pass ? "ok" : "OVER");
    }
    XCloseDisplay(x);
  }
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string exe = std::filesystem::absolute(argv[i]).string();
    if (missing(exe)) {
      ok = false;
      continue;
    }
    ok &= idleCosts(exe, argv[i + 1], disk, seconds, xvfb.running());
  }
  return ok ? 0 : 1;
}
