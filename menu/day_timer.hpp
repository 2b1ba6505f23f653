#pragma once

namespace pc {
class Machine;
}

namespace menu {

// Measures a pause with the time of day, as the menu always has, going across midnight.
class DayTimer {
 public:
  explicit DayTimer(pc::Machine& machine);
  void restart();
  double elapsed() const;
  // Lets time pass until `seconds` have gone since the restart or a key is waiting; true for a key.
  bool waitForKeyUntil(double seconds);

 private:
  pc::Machine& machine_;
  double start_;
};

}  // namespace menu
