/*
 * Gathers the single-precision rounding, logarithm and text conversions, the last three handed to
 * the pc runtime.
 */
#include "bremola/numbers.hpp"

#include <cmath>

#include "pc/runtime/answer_value.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/number_mask.hpp"

namespace bremola {

// Negative halves also go up: -2.5 with 0 decimals gives floor(-2.5 + 0.5) = -2, not -3.
float roundTo(float x, int decimals) {
  float scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return std::floor(x * scale + 0.5f) / scale;
}

float log10Single(float x) { return std::log(x) / std::log(10.0f); }

float typedValue(std::string_view text) { return static_cast<float>(pc::answerValue(text)); }

std::string printedValue(float value) { return pc::printedNumber(value); }

std::string masked(std::string_view mask, float value) { return pc::formatMask(mask, value); }

}  // namespace bremola
