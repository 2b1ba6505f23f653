#pragma once
#include <optional>

#include "pc/machine/keyboard.hpp"

namespace pc {

class Machine;

// Measures a pause with the time of day, as the programs of the period did, going across midnight.
class DayTimer {
 public:
  explicit DayTimer(Machine& machine);
  void restart();
  double elapsed() const;
  // Lets time pass until `seconds` have gone since the restart or a key is waiting; true for a key.
  bool waitForKeyUntil(double seconds);

 private:
  Machine& machine_;
  double start_;
};

// Waits `seconds` of the time of day, or until a key comes, which it takes and gives back.
std::optional<Key> timedPause(Machine& machine, double seconds);

// The same in machine time, for the waits the old programs counted in turns of a loop (no clock
// measured them, so no tick rounds them): up to `seconds`, or until a key, which it takes.
std::optional<Key> keyWithin(Machine& machine, double seconds);

}  // namespace pc
