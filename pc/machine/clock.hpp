#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace pc {

// Machine time. Real: the wall clock. Virtual: moves only when the host advances it (headless runs),
// so tests are exact and instant.
class Clock {
 public:
  static constexpr double kTicksPerSecond = 1193182.0 / 65536.0;  // about 18.2
  static constexpr double kDay = 86400.0;

  // A real clock starting at the local time of day.
  static Clock real();
  // A virtual clock starting at the given time of day, in seconds.
  static Clock virtualAt(double startOfDaySeconds);
  // A clock the machine takes for the real one but whose time moves only by advance(): for testing
  // what the machine does on the real clock without waiting for it.
  static Clock steppedAt(double startOfDaySeconds);

  bool isVirtual() const { return virtual_; }
  // Seconds since the machine started; never wraps.
  double elapsed() const;
  void advance(double seconds);  // virtual and stepped clocks only

  // Time of day as DOS and the BIOS see it: whole ticks since midnight, wrapping at midnight.
  uint32_t ticksSinceMidnight() const;
  double timeOfDay() const;  // seconds since midnight, to the tick
  // "hh:mm:ss"
  std::string text() const;
  static std::string text(double secondsSinceMidnight);

 private:
  Clock(bool isVirtual, double startOfDay, bool stepped = false);

  bool virtual_;
  bool stepped_;
  double startOfDay_;
  double virtualElapsed_ = 0;
  std::chrono::steady_clock::time_point realStart_;
};

}  // namespace pc
