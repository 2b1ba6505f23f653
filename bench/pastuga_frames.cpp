// The pacing of pastuga's game: in the window (under Xvfb) the interval between frame starts over
// a span of play at speed setting 1 and the CPU of the process meanwhile; the same for the
// demonstration (every enemy on the move, run again each time its 200 frames end) and for the
// option screen's scrolling instructions; then, on a virtual clock without a front-end, what one
// frame's own work costs, in play and in the demonstration.
//
// usage: pastuga_frames [SECONDS]   (default 30)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pastuga/game.hpp"
#include "pastuga/level_setup.hpp"
#include "pastuga/option_screen.hpp"
#include "pastuga/pacing.hpp"
#include "pastuga/play.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/sdl/sdl_host.hpp"
#include "pc/machine/machine.hpp"
#include "pc/testing/xvfb.hpp"

namespace {

using Steady = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1)];
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A player that walks, kicks, stops, turns and climbs, one key now and then. The enemies move and
// touch him, but his energy is kept up, so the whole span is play and not falls and game over.
void play(pastuga::Game& game, long frame) {
  game.energy = 50;
  using pc::PcKey;
  static constexpr struct {
    int at;
    PcKey key;
  } kScript[] = {{0, PcKey::Right}, {9, PcKey::Space},  {21, PcKey::Down}, {30, PcKey::Space}, {41, PcKey::Left},
                 {43, PcKey::Left}, {52, PcKey::Space}, {60, PcKey::Up},   {70, PcKey::Right}};
  pc::FrontendPort port(game.machine);
  if (game.manState == 20) port.pushKey(*pc::biosKey(PcKey::Right));
  for (const auto& k : kScript)
    if (frame % 80 == k.at) port.pushKey(*pc::biosKey(k.key));
}

// The intervals between frame starts, in ms, and how they compare with the target.
bool reportPacing(const char* what, const std::vector<double>& intervals, double wall, double cpu) {
  const double target = 1000 * pastuga::framePeriod(1);
  double median = percentile(intervals, 0.5), p99 = percentile(intervals, 0.99);
  bool medianOk = std::fabs(median - target) <= 0.02 * target, p99Ok = std::fabs(p99 - target) <= 5, cpuOk = cpu < 3;
  std::printf("window, %s: %zu frames over %.1f s, interval median %.2f ms (target %.1f ms within 2%%): %s\n", what,
              intervals.size(), wall, median, target, medianOk ? "ok" : "OFF");
  std::printf("window, %s: interval 99th percentile %.2f ms, min %.2f ms, max %.2f ms (within 5 ms): %s\n", what, p99,
              *std::min_element(intervals.begin(), intervals.end()), *std::max_element(intervals.begin(), intervals.end()),
              p99Ok ? "ok" : "OFF");
  std::printf("window, %s: CPU of the process %.2f%% of a core (target < 3%%): %s\n", what, cpu, cpuOk ? "ok" : "OVER");
  return medianOk && p99Ok && cpuOk;
}

// A machine on the real clock shown in a window of the Xvfb server, with pastuga's images built.
struct Window {
  pc::testing::Xvfb xvfb;
  std::filesystem::path disk = std::filesystem::temp_directory_path() / "quintara-bench-pastuga";
  std::unique_ptr<pc::Machine> machine;
  std::unique_ptr<pc::sdl::SdlHost> host;
  std::unique_ptr<pastuga::Game> game;

  bool open() {
    if (!xvfb.running()) {
      std::printf("window: %s\n", xvfb.problem().c_str());
      return false;
    }
    std::filesystem::create_directories(disk);
    machine = std::make_unique<pc::Machine>(pc::Profile{}, pc::Clock::real(), disk);
    std::string error;
    pc::FrontendPort port(*machine);
    host = pc::sdl::SdlHost::open(port, error);
    if (!host) {
      std::printf("window: %s\n", error.c_str());
      return false;
    }
    port.attach(host.get());
    game = std::make_unique<pastuga::Game>(*machine);
    game->g.setMode(4);
    game->images = pastuga::createImages(game->g);
    return true;
  }
};

bool windowPacing(double seconds) {
  Window w;
  if (!w.open()) return false;
  pc::Machine& machine = *w.machine;
  pastuga::Game& game = *w.game;

  std::vector<double> starts;
  double cpuAtStart = 0, cpuAtEnd = 0;
  long frame = 0;
  constexpr long kWarmUp = 25;  // the first second: the window settles
  game.frameStarted = [&] {
    double now = machine.clock().elapsed();
    if (frame == kWarmUp) cpuAtStart = cpuSeconds();
    if (frame >= kWarmUp) starts.push_back(now);
    if (frame > kWarmUp && now - starts.front() >= seconds) {
      cpuAtEnd = cpuSeconds();
      machine.discardKeys();
      pc::FrontendPort(machine).pushKey(pc::typedKey('f'));
    } else {
      play(game, frame);
    }
    ++frame;
  };
  pastuga::startGame(game);
  starts.pop_back();  // the frame that quits has no end

  std::vector<double> intervals;
  for (size_t i = 1; i < starts.size(); ++i) intervals.push_back(1000 * (starts[i] - starts[i - 1]));
  double wall = starts.back() - starts.front();
  return reportPacing("pastuga at speed 1", intervals, wall, 100 * (cpuAtEnd - cpuAtStart) / wall);
}

// The demonstration, started again each time it ends, until `seconds` have passed; the intervals
// are taken within each run (a new run sets its level up first).
bool windowDemonstration(double seconds) {
  Window w;
  if (!w.open()) return false;
  pc::Machine& machine = *w.machine;
  pastuga::Game& game = *w.game;
  std::vector<double> intervals;
  double last = -1;
  game.frameStarted = [&] {
    double now = machine.clock().elapsed();
    if (last >= 0) intervals.push_back(1000 * (now - last));
    last = now;
  };
  double start = machine.clock().elapsed(), cpuAtStart = cpuSeconds();
  int runs = 0;
  while (machine.clock().elapsed() - start < seconds) {
    game.demoMode = 1;
    game.idlePasses = 1;
    last = -1;
    pastuga::startGame(game);
    ++runs;
  }
  double wall = machine.clock().elapsed() - start;
  double cpu = 100 * (cpuSeconds() - cpuAtStart) / wall;
  std::printf("window, the demonstration: %d runs of 200 frames, all four enemies on the move\n", runs);
  return reportPacing("the demonstration", intervals, wall, cpu);
}

// The option screen with no key: its instructions pass once, then it hands over to the demonstration.
bool windowInstructions() {
  Window w;
  if (!w.open()) return false;
  pc::Machine& machine = *w.machine;
  pastuga::Game& game = *w.game;
  game.g.setMode(3);
  double start = machine.clock().elapsed(), cpuAtStart = cpuSeconds();
  bool demo = pastuga::optionScreen(game) == pastuga::OptionChoice::Demonstration;
  double wall = machine.clock().elapsed() - start;
  double cpu = 100 * (cpuSeconds() - cpuAtStart) / wall;
  bool passOk = demo && std::fabs(wall - 254 * pastuga::kScrollStep) < 0.1, cpuOk = cpu < 3;
  std::printf("window, the option screen: one idle pass of the instructions in %.2f s (254 steps of %.0f ms: %.2f s): %s\n", wall,
              1000 * pastuga::kScrollStep, 254 * pastuga::kScrollStep, passOk ? "ok" : "OFF");
  std::printf("window, the option screen: CPU of the process %.2f%% of a core (target < 3%%): %s\n", cpu, cpuOk ? "ok" : "OVER");
  return passOk && cpuOk;
}

bool frameWork(bool demonstration) {
  pc::Machine machine(pc::Profile{}, pc::Clock::virtualAt(0), std::filesystem::temp_directory_path());
  pastuga::Game game(machine);
  game.g.setMode(4);
  game.images = pastuga::createImages(game.g);
  game.level = 1;
  game.demoMode = demonstration ? 1 : 0;
  game.speedBonus = demonstration ? 8 : 1;
  pastuga::setUpLevel(game);
  std::vector<double> ms;
  for (long frame = 0; frame < 20000; ++frame) {
    if (!pastuga::levelGoesOn(game)) pastuga::endOfLoop(game);
    if (demonstration) {
      game.idlePasses = 1;  // it goes on past its 200 frames here
    } else {
      play(game, frame);
    }
    auto t0 = Steady::now();
    pastuga::playFrame(game);
    ms.push_back(std::chrono::duration<double, std::milli>(Steady::now() - t0).count());
  }
  double p99 = percentile(ms, 0.99);
  bool ok = p99 < 0.5;
  auto worst = std::max_element(ms.begin(), ms.end());
  std::printf(
      "pastuga, one frame's work %s: %zu frames, median %.4f ms, 99th percentile %.4f ms, 99.9th %.4f ms, max %.3f ms"
      " (frame %ld) (target < 0.5 ms): %s\n",
      demonstration ? "in the demonstration" : "in play", ms.size(), percentile(ms, 0.5), p99, percentile(ms, 0.999), *worst,
      static_cast<long>(worst - ms.begin()), ok ? "ok" : "OVER");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 30;
  bool ok = frameWork(false);
  ok &= frameWork(true);
  ok &= windowPacing(seconds);
  ok &= windowDemonstration(seconds);
  ok &= windowInstructions();
  return ok ? 0 : 1;
}
