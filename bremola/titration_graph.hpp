#pragma once
#include <span>
#include <string>

#include "bremola/titration_curve.hpp"

namespace pc {
class Graphics;
}

namespace bremola {

// The graph of a titration on the 640 x 200 screen: origin at pixel (40, 115), 240 pixels for
// the whole base volume, 8 pixels per pH unit.
constexpr int kOriginX = 40;
constexpr int kOriginY = 115;

// Axes with their ticks and labels, and the readout area with the run's data.
void drawAxes(pc::Graphics& g, Titration titration, const TitrationData& data, float initialPh);
// Circles at the start of the curve and at its end.
void drawEndMarkers(pc::Graphics& g, float initialPh, float finalPh, float vb);
// The corner readout of a point and the point itself; the equivalence point as a marker with its
// own readout.
void drawPoint(pc::Graphics& g, Titration titration, const TitrationPoint& point);
// A stored curve from its second point on as single pixels, labelled at column 37 on the row that
// the label's length gives.
void drawStoredCurve(pc::Graphics& g, std::span<const float> x, std::span<const float> y, const std::string& label);

// An indicator's turning range as two dotted lines (colour 1) or their removal (colour 0).
struct Indicator {
  const char* name;
  float lower;
  float upper;
};
std::span<const Indicator> indicators();
void drawIndicatorRange(pc::Graphics& g, const Indicator& indicator, int colour);

}  // namespace bremola
