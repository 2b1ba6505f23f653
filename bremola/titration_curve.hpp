#pragma once
#include <functional>
#include <optional>

namespace bremola {

enum class Titration { Strong, Weak };  // strong or weak acid, always with a strong base

// The data of one titration as the dialogue takes them, in single precision.
struct TitrationData {
  float va = 0;  // millilitres of acid
  float na = 0;  // normality of the acid
  float ka = 0;  // acid constant (weak acid only)
  float vb = 0;  // millilitres of base added in all
  float nb = 0;  // normality of the base
};

enum class PointKind { Before, Equivalence, After };

// One computed point: the table pair (ml, pH) and the plot coordinates in pixels from the origin.
struct TitrationPoint {
  float ml = 0;
  float ph = 0;
  float x = 0;
  float y = 0;
  PointKind kind = PointKind::Before;
};

// floor(v * 10^d + 0.5) / 10^d, halves up.
float round1(double v);
float round2(double v);
float round3(double v);

// The counted loop of the period in single precision: the variable from `from` while it is not
// past `to`, `step` added after each pass (the body may change the variable first). A step too
// small to move the variable ends the loop, which would otherwise repeat one pass for ever.
void countedLoop(float from, float to, float step, const std::function<void(float&)>& body);

// pH of the acid before any base. Empty for a weak acid whose iteration takes the root of a
// negative number (a normality below about its constant).
std::optional<float> initialPh(Titration titration, const TitrationData& data);
// pH with all the base added.
float finalPh(const TitrationData& data);

// Computes the curve in its three regions, handing each point over before computing the next.
void computeCurve(Titration titration, const TitrationData& data, const std::function<void(const TitrationPoint&)>& point);

}  // namespace bremola
