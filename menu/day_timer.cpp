#include "menu/day_timer.hpp"

#include "pc/clock.hpp"
#include "pc/machine.hpp"

namespace menu {

DayTimer::DayTimer(pc::Machine& machine) : machine_(machine), start_(machine.clock().timeOfDay()) {}

void DayTimer::restart() { start_ = machine_.clock().timeOfDay(); }

double DayTimer::elapsed() const {
  double e = machine_.clock().timeOfDay() - start_;
  return e < 0 ? e + pc::Clock::kDay : e;
}

bool DayTimer::waitForKeyUntil(double seconds) {
  // The time of day moves in ticks: a tick more makes sure the pause has really gone by.
  constexpr double kTick = 1.0 / pc::Clock::kTicksPerSecond;
  double left = seconds - elapsed();
  if (left < 0) left = 0;
  return machine_.waitForKey(left + kTick);
}

}  // namespace menu
