#pragma once
#include <cstdint>

namespace pastuga {

// The game's own random generator, a fixed formula so that a level's eggs lie in the same places
// on every build and machine.
class Random {
 public:
  explicit Random(uint32_t seed = 0) { reseed(seed); }
  void reseed(uint32_t seed);
  // Uniform in [0, 1), a multiple of 2^-24 (exact in single precision).
  float next();

 private:
  uint64_t state_ = 0;
};

}  // namespace pastuga
