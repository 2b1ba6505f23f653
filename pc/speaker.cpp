/*
 * Turns tones and the port 61h gate into timed sound events. tone knows its length beforehand and
 * sleeps the machine through it; the gate's sounds are measured on the clock from opening to
 * closing. Both end in emit, which fills the history even when the profile has sound off.
 */
#include "pc/speaker.hpp"

#include <algorithm>

#include "pc/machine.hpp"

namespace pc {

void Speaker::emit(double hz, double seconds, double start) {
  if (seconds <= 0) return;
  SoundEvent e{start, hz, seconds};
  history_.push_back(e);
  if (machine_.profile().sound) pending_.push_back(e);
}

void Speaker::tone(double hz, double ticks) {
  double seconds = ticks / Clock::kTicksPerSecond;
  // a tone follows whatever background music is still queued
  double start = std::max(machine_.clock().elapsed(), backgroundEnd_);
  if (seconds <= 0) return;
  emit(hz, seconds, start);
  // If it is 10 s now and music is queued until 12 s, a 1 s tone starts at 12 and the program
  // sleeps 3 s.
  machine_.sleep(start + seconds - machine_.clock().elapsed());
}

void Speaker::beep() { tone(800, 0.25 * Clock::kTicksPerSecond); }

void Speaker::writePort61(uint8_t value) {
  bool wasOn = (port61_ & 3) == 3;
  port61_ = value;
  bool isOn = (port61_ & 3) == 3;
  if (wasOn != isOn) gateChanged();
}

void Speaker::setTimerFrequency(double hz) {
  if ((port61_ & 3) == 3) {
    // This must come before the new frequency is stored, since gateChanged emits with timerHz_.
    gateChanged();  // close the sound at the old pitch
    timerHz_ = hz;
    gateOpenedAt_ = machine_.clock().elapsed();
  } else {
    timerHz_ = hz;
  }
}

void Speaker::gateChanged() {
  double now = machine_.clock().elapsed();
  if (gateOpenedAt_ >= 0) {
    emit(timerHz_, now - gateOpenedAt_, gateOpenedAt_);
    gateOpenedAt_ = -1;
  }
  if ((port61_ & 3) == 3) gateOpenedAt_ = now;
}

std::vector<SoundEvent> Speaker::takeEvents() {
  std::vector<SoundEvent> out;
  out.swap(pending_);
  return out;
}

}  // namespace pc
