// What the window and the terminal front-ends cost while a program waits for a key: the CPU of
// the quintara process over a span of real time (all its threads), the window's resident memory,
// and the time from starting quintara to its first picture in the window, seen from the X server.
//
// usage: frontend_cost SECONDS QUINTARA PROGRAM [QUINTARA PROGRAM ...]; the first program's first
// screen must not be black at the centre (the first picture is timed with it).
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

// CPU seconds of a process so far, every thread: the scheduler's own nanoseconds on the CPU
// (schedstat), which unlike the tick counts of /proc/PID/stat are exact for a process that wakes
// often for a moment.
double cpuSeconds(pid_t pid) {
  double total = 0;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    unsigned long long ns = 0;
    if (in >> ns) total += static_cast<double>(ns) / 1e9;
  }
  return total;
}

// A line of /proc/PID/status, e.g. "VmRSS".
std::string status(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) {
      auto v = line.substr(key.size() + 1);
      return v.substr(v.find_first_not_of(" \t"));
    }
  return "?";
}

double idleCpuPercent(pid_t pid, double seconds) {
  std::this_thread::sleep_for(std::chrono::seconds(2));  // past the start
  double cpu0 = cpuSeconds(pid);
  auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  double wall = sinceMs(t0) / 1000;
  return 100 * (cpuSeconds(pid) - cpu0) / wall;
}

// Milliseconds from starting quintara to the first pixel of its picture on the X server (the
// screen's centre leaves the root window's black); negative when none came within 5 s.
double firstPictureMs(Display* x, const std::vector<std::string>& args, pid_t& pid) {
  int cx = DisplayWidth(x, 0) / 2, cy = DisplayHeight(x, 0) / 2;
  auto t0 = Clock::now();
  pid = spawn(args);
  while (sinceMs(t0) < 5000) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), cx, cy, 1, 1, AllPlanes, ZPixmap);
    unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
    if (image) XDestroyImage(image);
    if (pixel & 0xFFFFFF) return sinceMs(t0);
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
  bool ok = true;
  if (window) {
    pid_t pid = spawn({exe, "run", program, "--frontend=sdl", "--disk=" + disk.string()});
    double cpu = idleCpuPercent(pid, seconds);
    std::printf("window, %s waiting for a key: %.3f%% of a core over %.0f s (target < %.1f%%): %s\n", program.c_str(), cpu,
                seconds, kIdleTarget, cpu < kIdleTarget ? "ok" : "OVER");
    std::printf("window, %s resident memory: %s (peak %s), threads: %s\n", program.c_str(), status(pid, "VmRSS").c_str(),
                status(pid, "VmHWM").c_str(), status(pid, "Threads").c_str());
    ok &= cpu < kIdleTarget;
    stop(pid);
  }
  if (run("command -v tmux").empty()) {
    std::printf("terminal: tmux is not installed\n");
    return false;
  }
  std::string socket = "quintara-bench-" + std::to_string(getpid());
  run("tmux -L " + socket + " -u new-session -d -x 100 -y 30 'TERM=xterm-256color " + exe + " run " + program +
      " --frontend=terminal --disk=" + disk.string() + "'");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  int shell = std::atoi(run("tmux -L " + socket + " display -p '#{pane_pid}'").c_str());
  // The pane runs quintara itself or a shell around it.
  pid_t pid = shell;
  std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
  if (pid_t child = 0; children >> child) pid = child;
  double cpu = idleCpuPercent(pid, seconds);
  std::printf("terminal, %s waiting for a key: %.3f%% of a core over %.0f s (target < %.1f%%): %s\n", program.c_str(), cpu,
              seconds, kIdleTarget, cpu < kIdleTarget ? "ok" : "OVER");
  ok &= cpu < kIdleTarget;
  run("tmux -L " + socket + " kill-server");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || (argc - 2) % 2 != 0) {
    std::fprintf(stderr, "usage: frontend_cost SECONDS QUINTARA PROGRAM [QUINTARA PROGRAM ...]\n");
    return 2;
  }
  double seconds = std::atof(argv[1]);
  constexpr double kFirstPictureTarget = 80;
  auto disk = std::filesystem::temp_directory_path() / "quintara-bench-frontends";
  std::filesystem::create_directories(disk);
  bool ok = true;

  pc::testing::Xvfb xvfb;
  if (!xvfb.running()) {
    std::printf("window: %s\n", xvfb.problem().c_str());
    ok = false;
  } else {
    // The first program's first screen must leave the centre of the screen not black.
    Display* x = XOpenDisplay(xvfb.display().c_str());
    std::vector<std::string> args{std::filesystem::absolute(argv[2]).string(), "run", argv[3], "--frontend=sdl",
                                  "--disk=" + disk.string()};
    std::vector<double> ms;
    for (int i = 0; i < 11; ++i) {
      pid_t pid = -1;
      double t = firstPictureMs(x, args, pid);
      stop(pid);
      if (i > 0) ms.push_back(t);  // the first run warms the caches
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::sort(ms.begin(), ms.end());
    bool pass = ms.front() >= 0 && ms.back() < kFirstPictureTarget;
    ok &= pass;
    std::printf("window, first picture: %zu runs, median %.1f ms, best %.1f ms, worst %.1f ms (target < %.0f ms): %s\n",
                ms.size(), ms[ms.size() / 2], ms.front(), ms.back(), kFirstPictureTarget, pass ? "ok" : "OVER");
    XCloseDisplay(x);
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string exe = std::filesystem::absolute(argv[i]).string();
    if (!std::filesystem::exists(exe)) continue;
    ok &= idleCosts(exe, argv[i + 1], disk, seconds, xvfb.running());
  }
  return ok ? 0 : 1;
}
