#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace pc {

class Machine;

// One sound the speaker makes: from `start` (machine seconds) for `seconds`, at `hz`.
struct SoundEvent {
  double start = 0;
  double hz = 0;
  double seconds = 0;
};

// The PC speaker: tones, beeps, the port 61h gate and the music command strings. What it sounds
// is a list of events the front-end plays (or logs); the program-visible timing is the machine's.
class Speaker {
 public:
  explicit Speaker(Machine& machine) : machine_(machine) {}

  // A tone of `hz` for `ticks` clock ticks (18.2 a second); the program waits for it to end.
  // Zero ticks stops the sound.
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

  // Sounds not yet taken by the front-end.
  std::vector<SoundEvent> takeEvents();
  // Every sound so far (for the sound log).
  const std::vector<SoundEvent>& history() const { return history_; }

 private:
  friend class MusicPlayer;
  void emit(double hz, double seconds, double start);
  void gateChanged();

  Machine& machine_;
  uint8_t port61_ = 0;
  double timerHz_ = 1193182.0 / 65536.0;
  double gateOpenedAt_ = -1;
  double backgroundEnd_ = 0;  // when the queued background music finishes
  std::vector<SoundEvent> pending_;
  std::vector<SoundEvent> history_;

 public:
  // Music state kept from one string to the next, as on the PC.
  struct MusicState {
    int octave = 4;
    int length = 4;
    int tempo = 120;
    double articulation = 7.0 / 8.0;
    bool background = false;
  };
  MusicState& musicState() { return music_; }

 private:
  MusicState music_;
};

}  // namespace pc
