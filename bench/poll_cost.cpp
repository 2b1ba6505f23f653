// What a program that only polls the keyboard costs: it polls for a span of real time on a real
// clock, and the process's CPU time over that span is compared with the target.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/real_time_host.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/machine/machine.hpp"

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

struct Figures {
  double wall = 0;
  double cpu = 0;
  long polls = 0;
};

Figures measure(double seconds, const std::function<void(pc::Machine&)>& turn) {
  auto disk = std::filesystem::temp_directory_path() / "quintara-bench-disk";
  std::filesystem::create_directories(disk);
  pc::Machine machine(pc::Profile{}, pc::Clock::real(), disk);
  bench::RealTimeHost host;
  pc::FrontendPort(machine).attach(&host);
  Figures f;
  double cpu0 = cpuSeconds();
  double start = machine.clock().elapsed();
  while (machine.clock().elapsed() - start < seconds) {
    turn(machine);
    ++f.polls;
  }
  f.wall = machine.clock().elapsed() - start;
  f.cpu = cpuSeconds() - cpu0;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  constexpr double kTarget = 0.5;  // per cent of one core
  struct Case {
    const char* name;
    std::function<void(pc::Machine&)> turn;
  };
  const Case cases[] = {
      {"bare poll", [](pc::Machine& m) { m.keyWaiting(); }},
      // the menu's kind of loop: the time of day written on the screen between polls
      {"poll and clock",
       [](pc::Machine& m) {
         std::string t = m.clock().text();
         for (size_t i = 0; i < t.size(); ++i) m.video().writeCell(0, 70 + static_cast<int>(i), static_cast<uint8_t>(t[i]), 0x1F);
         m.keyWaiting();
       }},
  };
  bool ok = true;
  for (const auto& c : cases) {
    Figures f = measure(seconds, c.turn);
    double percent = 100.0 * f.cpu / f.wall;
    bool pass = percent < kTarget;
    ok &= pass;
    std::printf("poll cost, %-15s %.1f s real, %ld polls (%.0f/s), %.3f s CPU = %.3f%% of one core (target < %.1f%%): %s\n",
                c.name, f.wall, f.polls, f.polls / f.wall, f.cpu, percent, kTarget, pass ? "ok" : "OVER");
  }
  return ok ? 0 : 1;
}
