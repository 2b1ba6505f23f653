#include "pc/runtime/pause.hpp"

#include "pc/machine/clock.hpp"
#include "pc/machine/machine.hpp"

namespace pc {

DayTimer::DayTimer(Machine& machine) : machine_(machine), start_(machine.clock().timeOfDay()) {}

void DayTimer::restart() { start_ = machine_.clock().timeOfDay(); }

double DayTimer::elapsed() const {
  double e = machine_.clock().timeOfDay() - start_;
  return e < 0 ? e + Clock::kDay : e;
}

bool DayTimer::waitForKeyUntil(double seconds) {
  // The time of day moves in ticks: a tick more makes sure the pause has really gone by.
  constexpr double kTick = 1.0 / Clock::kTicksPerSecond;
  double left = seconds - elapsed();
  if (left < 0) left = 0;
  return machine_.waitForKey(left + kTick);
}

std::optional<Key> timedPause(Machine& machine, double seconds) {
  DayTimer timer(machine);
  while (timer.elapsed() < seconds)
    if (timer.waitForKeyUntil(seconds)) return machine.readKey();
  return std::nullopt;
}

std::optional<Key> keyWithin(Machine& machine, double seconds) {
  if (!machine.waitForKey(seconds)) return std::nullopt;
  return machine.readKey();
}

}  // namespace pc
