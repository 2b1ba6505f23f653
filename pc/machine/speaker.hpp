#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/machine/music.hpp"

namespace pc {

class Machine;

// One sound the speaker makes: from `start` (machine seconds) for `seconds`, at `hz`. Background
// music is handed out as soon as it is queued, so `start` may lie ahead of the machine's time.
struct SoundEvent {
  double start = 0;
  double hz = 0;
  double seconds = 0;
};

// The PC speaker: tones, beeps, the port 61h gate and the music command strings. What it sounds
// is a list of events the front-end plays (or logs); the program-visible timing is the machine's.
class Speaker {
 public:
  using MusicState = pc::MusicState;
  // The notes background music can hold; a string with more waits until there is room.
  static constexpr std::size_t kBackgroundNotes = 32;

  explicit Speaker(Machine& machine) : machine_(machine) {}

  // A tone of `hz` (37 to 32767) for `ticks` clock ticks (18.2 a second). In foreground music
  // mode the program waits for it to end; in background mode (after "MB") it queues like a note.
  // Zero ticks stops the sound and empties the queue. A frequency out of range is silent but
  // still takes its time.
  void tone(double hz, double ticks);
  // 800 Hz for a quarter second.
  void beep();
  // Music command strings; in background mode (MB) this queues and returns at once. A bad command
  // ends the string there: what came before it sounds, nothing after.
  void play(std::string_view commands);

  // Port 61h: bits 0 and 1 both set let the timer's square wave reach the speaker.
  void writePort61(uint8_t value);
  uint8_t readPort61() const { return port61_; }
  // Channel 2 of the timer: the frequency the gate lets through.
  void setTimerFrequency(double hz);
  // Every sound so far (for the sound log). Kept by default only on a virtual clock, where a run
  // is bounded; a long session on the real clock would make it grow without end (the front-end
  // asks for it through its port).
  const std::vector<SoundEvent>& history() const { return history_; }
  // How many sounds it has made so far (a gated one counts when its gate closes).
  uint64_t soundsMade() const { return soundsMade_; }
  // When the queued background music ends (machine seconds; in the past when none is queued).
  double backgroundEnd() const { return backgroundEnd_; }

  MusicState& musicState() { return music_; }

 private:
  // What the front-end takes, through its port.
  friend class FrontendPort;
  friend class Machine;
  // The pitch sounding through the open gate now, if it is open. (The event for a gated sound
  // is made when the gate closes, once its length is known.)
  std::optional<double> gateTone() const;
  // Sounds not yet taken by the front-end.
  std::vector<SoundEvent> takeEvents();
  // history() kept whatever the clock (a sound log asked for).
  void keepHistory(bool keep) { keepHistory_ = keep; }
  // A program starts afresh: the default music state, nothing queued.
  void reset();

  // One note or rest, queued in background mode or waited for in foreground mode.
  void sound(double hz, double sounding, double slot, bool background);
  void emit(double hz, double seconds, double start);
  void gateChanged();
  void stop();

  Machine& machine_;
  uint8_t port61_ = 0;
  double timerHz_ = 1193182.0 / 65536.0;
  double gateOpenedAt_ = -1;
  double backgroundEnd_ = 0;
  std::deque<double> queuedEnds_;  // when each queued background note ends
  std::vector<SoundEvent> pending_;
  uint64_t soundsMade_ = 0;
  std::vector<SoundEvent> history_;
  std::optional<bool> keepHistory_;
  MusicState music_;
};

}  // namespace pc
