/*
 * Sleeps out the rest of each frame on the machine's clock.
 */
#include "pastuga/frame_clock.hpp"

#include "pc/machine/machine.hpp"

namespace pastuga {

FrameClock::FrameClock(pc::Machine& machine) : machine_(machine) { restart(); }

void FrameClock::restart() { frameStart_ = machine_.clock().elapsed(); }

void FrameClock::endFrame(double period) {
  double deadline = frameStart_ + period;
  double now = machine_.clock().elapsed();
  if (now >= deadline) {
    frameStart_ = now;
    return;
  }
  machine_.sleep(deadline - now);
  // The deadline, not the time after waking, starts the next frame, so oversleeping does not add
  // up.
  frameStart_ = deadline;
}

}  // namespace pastuga
