#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "pc/machine/speaker.hpp"

namespace pc::sdl {

// The speaker through SDL audio: a square wave for each sound, and the tone of the open port 61h
// gate while it is open. The device, and SDL's audio with it, is open only while something sounds,
// so silence costs nothing.
class SquareWave {
 public:
  // Uses the default audio device, opened when a sound comes; without one the speaker is silent.
  SquareWave();
  ~SquareWave();
  SquareWave(const SquareWave&) = delete;
  SquareWave& operator=(const SquareWave&) = delete;

  // Sounds taken from the speaker at machine time `now`; those already over are dropped.
  void schedule(const std::vector<SoundEvent>& events, double now);
  // The open gate's tone (0: closed).
  void setGate(double hz);
  // Pauses the device once everything scheduled has sounded. Returns the machine-time delay after
  // which to look again (negative: nothing left to wait for).
  double tidy();

  // Fills `count` samples; what the audio thread calls. Public for the tests.
  void fill(int16_t* out, int count);
  static constexpr int kRate = 44100;

 private:
  struct Note {
    uint64_t from, to;  // sample positions
    double hz;
  };
  static void callback(void* self, Uint8* stream, int bytes);
  void resume();
  void openDevice();
  void closeDevice();

  bool available_ = true;  // false once no device could be opened
  SDL_AudioDeviceID device_ = 0;
  std::mutex mutex_;
  std::deque<Note> notes_;
  uint64_t position_ = 0;  // samples made so far
  double gateHz_ = 0;
  double phase_ = 0;
  bool paused_ = true;  // main thread only
  double gateSet_ = 0;  // main thread only
};

}  // namespace pc::sdl
