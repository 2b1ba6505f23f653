#include "bremola/ph_calculation.hpp"

#include <cmath>

#include "bremola/numbers.hpp"

namespace bremola {

namespace {

float minusLog(float x) { return roundTo(-log10Single(x), 3); }

// [H+] of a strong acid (or [OH-] of a strong base) with the ions of the water.
float strongIons(float c) {
  const float square = c * c;
  if (!std::isfinite(square)) return c;  // the water's share is nothing beside it
  return (c + std::sqrt(square + 4 * kWaterProduct)) / 2;
}

}  // namespace

PhPair strongAcidPh(float ca) { return {minusLog(ca), minusLog(strongIons(ca))}; }

PhPair strongBasePh(float cb) { return {14 - minusLog(cb), 14 - minusLog(strongIons(cb))}; }

std::optional<float> weakAcidIons(float ca, float ka) {
  float h = std::sqrt(ka * ca);
  for (int step = 0; step < 2; ++step) {
    if (ca - h < 0) return std::nullopt;
    h = std::sqrt((ca - h) * ka);
  }
  if (!(h > 0) || !std::isfinite(h)) return std::nullopt;
  return h;
}

std::optional<PhPair> weakAcidPh(float ca, float ka) {
  auto h = weakAcidIons(ca, ka);
  if (!h) return std::nullopt;
  return PhPair{minusLog(std::sqrt(ca * ka)), minusLog(*h)};
}

std::optional<PhPair> weakBasePh(float cb, float kb) {
  auto p = weakAcidPh(cb, kb);
  if (!p) return std::nullopt;
  return PhPair{14 - p->simple, 14 - p->full};
}

}  // namespace bremola
