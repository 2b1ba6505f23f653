/*
 * Turns tones, music strings and the port 61h gate into timed sound events on the machine's clock.
 * Tones and notes go through sound(), which picks their start time; gated sounds go from
 * gateChanged() straight to emit(). Foreground notes put the machine to sleep until their slot
 * ends, while background ones move backgroundEnd_ forward and sleep only when the queue is full.
 */
#include "pc/machine/speaker.hpp"

#include <algorithm>

#include "pc/machine/machine.hpp"

namespace pc {

void Speaker::emit(double hz, double seconds, double start) {
  // A rest comes with hz 0 and makes no event; its time still passes because sound() counts the
  // slot separately.
  if (seconds <= 0 || hz <= 0) return;
  SoundEvent e{start, hz, seconds};
  ++soundsMade_;
  if (keepHistory_.value_or(machine_.clock().isVirtual())) history_.push_back(e);
  if (machine_.profile().sound) pending_.push_back(e);
}

void Speaker::sound(double hz, double sounding, double slot, bool background) {
  double now = machine_.clock().elapsed();
  if (background) {
    while (!queuedEnds_.empty() && queuedEnds_.front() <= now) queuedEnds_.pop_front();
    // A full queue makes the program wait for the note playing now.
    while (queuedEnds_.size() >= kBackgroundNotes) {
      machine_.sleep(queuedEnds_.front() - now);
      now = machine_.clock().elapsed();
      while (!queuedEnds_.empty() && queuedEnds_.front() <= now) queuedEnds_.pop_front();
    }
  }
  // Whatever is queued plays first.
  double start = std::max(now, backgroundEnd_);
  emit(hz, sounding, start);
  // With now at 10 and backgroundEnd_ at 12, a foreground note with a slot of 0.5 starts at 12,
  // ends at 12.5 and sleeps 2.5 seconds.
  double end = start + slot;
  if (background) {
    queuedEnds_.push_back(end);
    backgroundEnd_ = end;
  } else {
    machine_.sleep(end - now);
  }
}

void Speaker::tone(double hz, double ticks) {
  if (ticks <= 0) {
    stop();
    return;
  }
  double seconds = ticks / Clock::kTicksPerSecond;
  bool audible = hz >= 37 && hz <= 32767;
  sound(audible ? hz : 0, seconds, seconds, music_.background);
}

void Speaker::beep() { tone(800, 0.25 * Clock::kTicksPerSecond); }

void Speaker::play(std::string_view commands) {
  MusicParse parsed = parseMusic(commands, music_);
  for (const MusicNote& n : parsed.notes) sound(n.hz, n.sounding, n.slot, n.background);
}

void Speaker::stop() {
  double now = machine_.clock().elapsed();
  // Cut what has not been handed out yet; the front-end keeps what it has already taken.
  auto cut = [now](std::vector<SoundEvent>& events) {
    std::erase_if(events, [now](const SoundEvent& e) { return e.start >= now; });
    // An event from 1 lasting 3 seconds, stopped at 2, keeps 1 second.
    for (auto& e : events) e.seconds = std::min(e.seconds, now - e.start);
  };
  cut(pending_);
  cut(history_);
  queuedEnds_.clear();
  backgroundEnd_ = std::min(backgroundEnd_, now);
}

void Speaker::reset() {
  stop();
  music_ = MusicState{};
}

void Speaker::writePort61(uint8_t value) {
  bool wasOn = (port61_ & 3) == 3;
  port61_ = value;
  bool isOn = (port61_ & 3) == 3;
  if (wasOn != isOn) gateChanged();
}

void Speaker::setTimerFrequency(double hz) {
  if ((port61_ & 3) == 3) {
    // The gate bits are still set here, so this emits the finished stretch and reopens at once;
    // timerHz_ must change only afterwards.
    gateChanged();  // close the sound at the old pitch
    timerHz_ = hz;
    gateOpenedAt_ = machine_.clock().elapsed();
  } else {
    timerHz_ = hz;
  }
}

std::optional<double> Speaker::gateTone() const {
  if ((port61_ & 3) != 3) return std::nullopt;
  return timerHz_;
}

void Speaker::gateChanged() {
  double now = machine_.clock().elapsed();
  // A negative gateOpenedAt_ means no gated sound is under way.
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
