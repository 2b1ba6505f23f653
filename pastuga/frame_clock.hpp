#pragma once

namespace pc {
class Machine;
}

namespace pastuga {

// Paces frames on the machine clock: each frame ends by sleeping until its start plus the period,
// so the frame's own work does not stretch it. A frame that overran starts the next one at once.
class FrameClock {
 public:
  explicit FrameClock(pc::Machine& machine);
  // The next frame starts now (after anything that took its own time: a pause, a fall, a level).
  void restart();
  void endFrame(double period);

 private:
  pc::Machine& machine_;
  double frameStart_ = 0;
};

}  // namespace pastuga
