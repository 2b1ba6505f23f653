// The titration in single precision as the period's compiled code ran it: each expression, its
// function results included, worked out in a wider register, and every variable stored as a
// single. So 14 - 4.19 is 9.81 and not the single nearest to 14 minus the single nearest 4.19.
#include "bremola/titration_curve.hpp"

#include <cmath>

namespace bremola {

namespace {

constexpr float kKw = 1E-14f;
constexpr float kFourKw = 4E-14f;

float single(double v) { return static_cast<float>(v); }

double log10w(double v) { return std::log(v) / std::log(10.0); }

double roundTo(double v, double scale) { return std::floor(v * scale + 0.5) / scale; }
double round2w(double v) { return roundTo(v, 100); }
double round3w(double v) { return roundTo(v, 1000); }

// The point formulas of each module, x the millilitres of base added so far.
float strongBefore(const TitrationData& d, float x) {
  float c = single((double(d.va) * d.na - double(x) * d.nb) / (double(d.va) + x));
  float h = single((double(c) + std::sqrt(double(c) * c + kFourKw)) / 2);
  return round3(-log10w(h));
}

float strongAfter(const TitrationData& d, float x) {
  float c = single((double(x) * d.nb - double(d.va) * d.na) / (double(d.va) + x));
  float oh = single((double(c) + std::sqrt(double(c) * c + kFourKw)) / 2);
  return single(14 - round3w(-log10w(oh)));
}

float saltConcentration(const TitrationData& d, float x) { return single(double(x) / (double(d.va) + x) * d.nb); }

float weakBefore(const TitrationData& d, float x) {
  float cs = saltConcentration(d, x);
  float ca = single((double(d.va) * d.na - double(x) * d.nb) / (double(d.va) + x));
  float h = single(double(d.ka) * ca / cs);
  return round2(-log10w(h));
}

float weakAfter(const TitrationData& d, float x) {
  float c = single((double(x) * d.nb - double(d.va) * d.na) / (double(d.va) + x));
  float cs = saltConcentration(d, x);
  float k = single(double(kKw) * cs / d.ka);
  float oh = single((double(c) + std::sqrt(double(c) * c + 4.0 * k)) / 2);
  return single(14 - round3w(-log10w(oh)));
}

float weakEquivalence(const TitrationData& d, float x) {
  float cs = saltConcentration(d, x);
  return round2(7 + -log10w(d.ka) / 2 + log10w(cs) / 2);
}

float phAt(Titration t, const TitrationData& d, float x, PointKind kind) {
  switch (kind) {
    case PointKind::Before: return t == Titration::Strong ? strongBefore(d, x) : weakBefore(d, x);
    case PointKind::After: return t == Titration::Strong ? strongAfter(d, x) : weakAfter(d, x);
    case PointKind::Equivalence: return t == Titration::Strong ? 7.0f : weakEquivalence(d, x);
  }
  return 0;
}

// Region 2 decides point by point; the products are compared as computed, unrounded (a product
// of two singles is exact in a double).
PointKind kindAt(Titration t, const TitrationData& d, float x) {
  double acid = double(d.va) * d.na;
  double base = double(x) * d.nb;
  if (acid > base) return PointKind::Before;
  double compared = t == Titration::Strong ? base : roundTo(base, 10000);
  return acid == compared ? PointKind::Equivalence : PointKind::After;
}

}  // namespace

float round1(double v) { return single(roundTo(v, 10)); }
float round2(double v) { return single(roundTo(v, 100)); }
float round3(double v) { return single(roundTo(v, 1000)); }

void countedLoop(float from, float to, float step, const std::function<void(float&)>& body) {
  for (float x = from; x <= to;) {
    body(x);
    const float next = single(double(x) + step);
    if (!(next > x)) return;
    x = next;
  }
}

std::optional<float> initialPh(Titration t, const TitrationData& d) {
  if (t == Titration::Strong) return round2(-log10w(d.na));
  float h0 = single(std::sqrt(double(d.ka) * d.na));
  if (double(d.na) - h0 < 0) return std::nullopt;
  float h1 = single(std::sqrt((double(d.na) - h0) * d.ka));
  float h2 = single(std::sqrt((double(d.na) - h1) * d.ka));
  return round2(-log10w(h2));
}

float finalPh(const TitrationData& d) {
  float c = single((double(d.vb) * d.nb - double(d.va) * d.na) / (double(d.va) + d.vb));
  return single(14 - round2w(-log10w(c)));
}

void computeCurve(Titration t, const TitrationData& d, const std::function<void(const TitrationPoint&)>& point) {
  auto emit = [&](float x, PointKind kind) {
    float ph = phAt(t, d, x, kind);
    point({x, ph, round1(double(x) * 240 / d.vb), round1(double(ph) * 8), kind});
  };
  // Each loop fixes its step and its last value at the start.
  float step = single(double(d.va) / (double(d.nb) * 50) * d.na);
  float end1 = single(double(0.98f) * d.va * d.na / d.nb);
  float end2 = single(double(1.02f) * d.va * d.na / d.nb);
  countedLoop(t == Titration::Strong ? 0.0f : step, end1, step, [&](float& x) { emit(x, PointKind::Before); });

  float step2 = single(double(d.va) / (double(d.nb) * 1000) * d.na);
  if (step2 < 0.01f) step2 = 0.01f;
  countedLoop(single(double(end1) + step2), end2, step2, [&](float& x) {
    x = single(std::floor(double(x) * 100 + double(0.1f)) / 100);
    emit(x, kindAt(t, d, x));
  });

  countedLoop(single(double(end2) + step), d.vb, step, [&](float& x) { emit(x, PointKind::After); });
}

}  // namespace bremola
