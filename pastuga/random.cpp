#include "pastuga/random.hpp"

namespace pastuga {

// SplitMix64: a full-period 64-bit sequence whose outputs are well mixed even for seeds 1 to 5.
void Random::reseed(uint32_t seed) { state_ = seed; }

float Random::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

}  // namespace pastuga
