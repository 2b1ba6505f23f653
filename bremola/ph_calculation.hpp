#pragma once
#include <optional>

namespace bremola {

// The two results of the calculator, each rounded to 3 decimals: the simple pH, and the full pH that
// counts the ions of the water (strong) or solves the dissociation by successive approximations
// (weak).
struct PhPair {
  float simple;
  float full;
};

inline constexpr float kWaterProduct = 1E-14f;

// Concentrations in equivalents per litre.
PhPair strongAcidPh(float ca);
PhPair strongBasePh(float cb);
// Nothing when the approximations leave the real numbers (a constant larger than about the
// concentration).
std::optional<PhPair> weakAcidPh(float ca, float ka);
std::optional<PhPair> weakBasePh(float cb, float kb);

// The hydrogen ions of a weak acid after the fixed steps of successive approximations
// (H0 = sqrt(Ka Ca), then twice H = sqrt((Ca - H) Ka)); nothing when a step has no real root or
// the result is 0.
std::optional<float> weakAcidIons(float ca, float ka);

}  // namespace bremola
