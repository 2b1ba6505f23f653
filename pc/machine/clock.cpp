/*
 * Keeps machine time as a start of day plus elapsed seconds, taken from the steady clock or, for
 * virtual and stepped clocks, from the sum of advance() calls. Tick counts, time of day and text
 * all derive from those two values.
 */
#include "pc/machine/clock.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace pc {

Clock::Clock(bool isVirtual, double startOfDay, bool stepped)
    : virtual_(isVirtual), stepped_(stepped), startOfDay_(startOfDay), realStart_(std::chrono::steady_clock::now()) {}

Clock Clock::real() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto sub = std::chrono::duration<double>(now.time_since_epoch()).count();
  // The fraction of the second is kept because tm stops at whole seconds, while a tick is about 55
  // ms.
  double fraction = sub - std::floor(sub);
  return Clock(false, local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction);
}

Clock Clock::virtualAt(double startOfDaySeconds) { return Clock(true, startOfDaySeconds); }

Clock Clock::steppedAt(double startOfDaySeconds) { return Clock(false, startOfDaySeconds, true); }

double Clock::elapsed() const {
  if (virtual_ || stepped_) return virtualElapsed_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
}

void Clock::advance(double seconds) {
  // Zero and negative steps are ignored, so elapsed time cannot run backwards.
  if ((virtual_ || stepped_) && seconds > 0) virtualElapsed_ += seconds;
}

uint32_t Clock::ticksSinceMidnight() const {
  // Wrapping comes before the conversion, so each midnight restarts the count at 0; one hour past
  // it gives 65543 ticks.
  double day = std::fmod(startOfDay_ + elapsed(), kDay);
  auto ticks = static_cast<uint32_t>(std::floor(day * kTicksPerSecond));
  // A day is 0x1800B0 ticks and a fraction: the count stays on the last tick until midnight, so it
  // never reads 0 while the time of day still says 23:59:59.
  return std::min<uint32_t>(ticks, 0x1800B0 - 1);
}

double Clock::timeOfDay() const { return ticksSinceMidnight() / kTicksPerSecond; }

std::string Clock::text() const { return text(std::fmod(startOfDay_ + elapsed(), kDay)); }

std::string Clock::text(double secondsSinceMidnight) {
  auto s = static_cast<long>(std::floor(std::fmod(secondsSinceMidnight, kDay)));
  // fmod keeps the sign of its input: -1 becomes 86399 and prints as 23:59:59.
  if (s < 0) s += static_cast<long>(kDay);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
  return buf;
}

}  // namespace pc
