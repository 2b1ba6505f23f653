#include "pc/host/sdl/square_wave.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Without an audio driver the wave is made only when asked, so the samples can be checked.
struct SquareWaveTest : ::testing::Test {
  SquareWaveTest() { setenv("SDL_AUDIODRIVER", "none-for-this-test", 1); }
  ~SquareWaveTest() override { unsetenv("SDL_AUDIODRIVER"); }

  std::vector<int16_t> samples(pc::sdl::SquareWave& wave, int count) {
    std::vector<int16_t> out(static_cast<size_t>(count));
    wave.fill(out.data(), count);
    return out;
  }
  static int signChanges(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i] > 0) != (s[i - 1] > 0) && s[i] != 0 && s[i - 1] != 0;
    return n;
  }
  static bool silent(const std::vector<int16_t>& s, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      if (s[i]) return false;
    return true;
  }
};

TEST_F(SquareWaveTest, ASoundIsASquareWaveOfItsPitchAndLength) {
  pc::sdl::SquareWave wave;
  constexpr int rate = pc::sdl::SquareWave::kRate;
  // 1000 Hz for 0.1 s from now, then 500 Hz 0.1 s later; a sound already over is dropped.
  wave.schedule({{10.0, 1000, 0.1}, {10.1, 500, 0.1}, {9.0, 800, 0.5}}, 10.0);
  auto s = samples(wave, rate);
  size_t start = rate / 50;  // the small lead every sound gets
  EXPECT_TRUE(silent(s, 0, start));
  EXPECT_NEAR(signChanges(s, start, start + rate / 10), 2 * 100, 2);
  EXPECT_NEAR(signChanges(s, start + rate / 10, start + rate / 5), 2 * 50, 2);
  EXPECT_TRUE(silent(s, start + rate / 5 + 1, s.size()));
}

TEST_F(SquareWaveTest, TheOpenGateSoundsUntilItCloses) {
  pc::sdl::SquareWave wave;
  wave.setGate(441);
  auto open = samples(wave, 4410);
  EXPECT_NEAR(signChanges(open, 0, open.size()), 2 * 44, 2);
  wave.setGate(0);
  auto closed = samples(wave, 4410);
  EXPECT_TRUE(silent(closed, 0, closed.size()));
  EXPECT_LT(wave.tidy(), 0);  // nothing left to sound
}

// SDL's dummy driver plays in real time into nothing: enough to see when audio is up.
TEST(SquareWaveAudio, SdlAudioIsUpOnlyWhileSomethingSounds) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    pc::sdl::SquareWave wave;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "silence needs no audio";
    wave.schedule({{0.0, 440, 0.02}}, 0.0);
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
      unsetenv("SDL_AUDIODRIVER");
      GTEST_SKIP() << "this SDL has no dummy audio driver";
    }
    // the note and the device's buffer play out, then audio goes down again
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (wave.tidy() >= 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // and comes up for the next sound
    wave.setGate(441);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    wave.setGate(0);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing left up when the wave goes";
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
