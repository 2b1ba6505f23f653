#include "pc/host/sdl/square_wave.hpp"

#include <algorithm>
#include <cmath>

namespace pc::sdl {
namespace {
constexpr int16_t kLoudness = 6000;
}

SquareWave::SquareWave() = default;

void SquareWave::openDevice() {
  if (device_ != 0 || !available_) return;
  // The audio subsystem too is up only while something sounds: some of its drivers keep a thread
  // that looks for new devices several times a second.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    available_ = false;
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SquareWave::callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  // No device: silence, and no more tries.
  if (device_ == 0) {
    available_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SquareWave::closeDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SquareWave::~SquareWave() { closeDevice(); }

void SquareWave::callback(void* self, Uint8* stream, int bytes) {
  static_cast<SquareWave*>(self)->fill(reinterpret_cast<int16_t*>(stream), bytes / 2);
}

void SquareWave::fill(int16_t* out, int count) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < count; ++i, ++position_) {
    while (!notes_.empty() && notes_.front().to <= position_) notes_.pop_front();
    double hz = gateHz_;
    for (const Note& n : notes_)
      if (n.from <= position_ && position_ < n.to) hz = n.hz;
    if (hz <= 0) {
      out[i] = 0;
      continue;
    }
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    out[i] = phase_ < 0.5 ? kLoudness : static_cast<int16_t>(-kLoudness);
  }
}

void SquareWave::schedule(const std::vector<SoundEvent>& events, double now) {
  if (events.empty()) return;
  std::unique_lock lock(mutex_);
  // A little ahead of the samples already made, so a sound starting now is not clipped.
  uint64_t base = position_ + kRate / 50;
  for (const SoundEvent& e : events) {
    double end = e.start + e.seconds;
    if (end <= now || e.hz <= 0) continue;
    double from = std::max(0.0, e.start - now), to = end - now;
    notes_.push_back({base + static_cast<uint64_t>(from * kRate), base + static_cast<uint64_t>(to * kRate), e.hz});
  }
  bool sounding = !notes_.empty();
  lock.unlock();  // the audio thread takes our lock inside the device's: never the other way
  if (sounding) resume();
}

void SquareWave::resume() {
  if (!paused_) return;
  openDevice();
  if (!device_) return;
  paused_ = false;
  SDL_PauseAudioDevice(device_, 0);
}

void SquareWave::setGate(double hz) {
  if (hz == gateSet_) return;
  gateSet_ = hz;
  {
    std::lock_guard lock(mutex_);
    gateHz_ = hz;
  }
  if (hz > 0) resume();
}

double SquareWave::tidy() {
  if (paused_) return -1;
  uint64_t drained = 0, position = 0;
  {
    std::lock_guard lock(mutex_);
    if (gateHz_ > 0) return -1;  // the program closes the gate itself
    for (const Note& n : notes_) drained = std::max(drained, n.to);
    drained += 2048;  // let the device's own buffer play out
    position = position_;
  }
  if (position < drained) return static_cast<double>(drained - position) / kRate;
  // Closed, not paused: a paused device's thread still wakes for every buffer.
  paused_ = true;
  closeDevice();
  return -1;
}

}  // namespace pc::sdl
