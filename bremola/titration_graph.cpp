/*
 * Draws a titration on the graphics screen, turning pixel offsets from the origin into screen
 * positions with toScreenX and toScreenY. No state is kept between calls: each function paints
 * straight onto the given Graphics, which must already be in graphics mode. The axes go first, and
 * drawPoint then rewrites the corner readout that drawAxes filled with the initial pH.
 */
#include "bremola/titration_graph.hpp"

#include <array>

#include "pc/machine/cp437.hpp"
#include "pc/runtime/graphics/graphics.hpp"
#include "pc/runtime/number_format.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

constexpr double kMarkerRadius = 2;

float single(double v) { return static_cast<float>(v); }

double toScreenX(double x) { return kOriginX + x; }
// Screen pixels count downwards, so a height is subtracted: pH 14 is 112 pixels up and lands on
// pixel row 3.
double toScreenY(double y) { return kOriginY - y; }

void printAt(pc::Graphics& g, int row, int column, std::string_view text) {
  g.locate(row, column);
  g.print(text);
}

void printMaskedAt(pc::Graphics& g, int row, int column, std::string_view mask, double value) {
  g.locate(row, column);
  g.printMasked(mask, value);
}

void printNumberAt(pc::Graphics& g, int row, int column, std::string_view label, double value) {
  g.locate(row, column);
  g.print(label);
  g.printNumber(value);
}

void cornerReadout(pc::Graphics& g, float ph, float ml) {
  printMaskedAt(g, 1, 55, "pH = ##.##"_cp437, ph);
  printMaskedAt(g, 3, 55, "ml =###.##"_cp437, ml);
}

}  // namespace

void drawAxes(pc::Graphics& g, Titration titration, const TitrationData& d, float initialPh) {
  float xs = single(240.0 / d.vb);
  g.line(kOriginX, 0, kOriginX, kOriginY, 1);
  g.line(kOriginX, kOriginY, 300, kOriginY, 1);
  // A text row is 8 pixels high, like one pH unit, so each label sits beside its tick: pH 1 ticks
  // at pixel 107, inside text row 14 (pixels 104 to 111).
  for (int i = 1; i <= 14; ++i) {
    float y = round2(i * 8.0);
    g.line(35, toScreenY(y), kOriginX, toScreenY(y), 1);
    g.locate(15 - i, 1);
    g.printNumber(i);
  }
  // A counted loop in single precision: when the sum overshoots Vb the last tick is missed.
  float step = single(double(d.vb) / 10);
  // Counts the ticks for their labels: a tenth of the base volume is 24 pixels, or three text
  // columns of 8, hence the factor 3.
  int m = 0;
  countedLoop(step, d.vb, step, [&](float& v) {
    float p = round2(double(v) * xs);
    g.line(toScreenX(p), kOriginY, toScreenX(p), kOriginY + 5, 1);
    g.locate(16, 7 + 3 * m++);
    g.printNumber(v);
  });
  printAt(g, 14, 37, "ml"_cp437);
  printAt(g, 1, 7, "pH"_cp437);

  cornerReadout(g, initialPh, 0);
  printAt(g, 6, 55, "Acido :"_cp437);
  printMaskedAt(g, 7, 55, "V = ###.#"_cp437, d.va);
  printMaskedAt(g, 7, 67, "N = #.###"_cp437, d.na);
  printAt(g, 9, 55, "Base  :"_cp437);
  printMaskedAt(g, 10, 55, "V = ###.#"_cp437, d.vb);
  printMaskedAt(g, 10, 67, "N = #.###"_cp437, d.nb);
  if (titration == Titration::Weak) printNumberAt(g, 8, 55, "Ka ="_cp437, d.ka);
}

void drawEndMarkers(pc::Graphics& g, float initialPh, float finalPh, float vb) {
  float xs = single(240.0 / vb);
  float yi = round1(double(initialPh) * 8);
  float yf = round1(double(finalPh) * 8);
  float xe = round1(double(vb) * xs);
  g.circle(kOriginX, toScreenY(yi), kMarkerRadius, 1);
  g.circle(toScreenX(xe), toScreenY(yf), kMarkerRadius, 1);
}

void drawPoint(pc::Graphics& g, Titration titration, const TitrationPoint& p) {
  cornerReadout(g, p.ph, p.ml);
  // An ordinary point leaves one pixel, and the next point overwrites its readout; the equivalence
  // point also gets a readout lower down, clear of the corner.
  if (p.kind != PointKind::Equivalence) {
    g.setPixel(toScreenX(p.x), toScreenY(p.y), 1);
    return;
  }
  g.circle(toScreenX(p.x), toScreenY(p.y), kMarkerRadius, 1);
  if (titration == Titration::Strong) {
    printAt(g, 12, 55, "Neutralizzazione :"_cp437);
    printNumberAt(g, 14, 55, "pH ="_cp437, p.ph);
    printNumberAt(g, 15, 55, "ml ="_cp437, p.ml);
  } else {
    printAt(g, 14, 55, "Neutralizzazione :"_cp437);
    printMaskedAt(g, 16, 55, "pH =  ##.##"_cp437, p.ph);
    printMaskedAt(g, 17, 55, "ml = ###.##"_cp437, p.ml);
  }
}

void drawStoredCurve(pc::Graphics& g, std::span<const float> x, std::span<const float> y, const std::string& label) {
  // The first point is left out, as the comparison always drew it.
  for (size_t k = 1; k < x.size() && k < y.size(); ++k) g.setPixel(toScreenX(x[k]), toScreenY(y[k]), 1);
  // A label of up to two characters goes to row 1, while " .1" with its three goes to row 2.
  int length = static_cast<int>(label.size());
  printAt(g, length <= 2 ? 1 : length - 1, 37, label);
}

// The order must match the menu in runIndicatorMenu, which takes the pressed digit less one as the
// index. The table is static, so the span outlives the call.
std::span<const Indicator> indicators() {
  static constexpr std::array<Indicator, 8> table{{
      {"Fenolftaleina", 8.2f, 10},
      {"Metilarancio", 3.2f, 4.41f},
      {"Rosso di metile", 4.2f, 6.3f},
      {"Rosso fenolo", 6.8f, 8.41f},
      {"Blu timolo", 1.2f, 2.8f},
      {"Tornasole", 4.4f, 6.2f},
      {"Timolftaleina", 9.41f, 10.6f},
      {"Rosso congo", 3, 5},
  }};
  return table;
}

void drawIndicatorRange(pc::Graphics& g, const Indicator& indicator, int colour) {
  for (float limit : {indicator.lower, indicator.upper}) {
    // A limit of 8.2 lies 65.6 pixels above the origin; each line has 25 dots.
    float y = round1(double(limit) * 8);
    for (int d = 0; d <= 240; d += 10) g.setPixel(toScreenX(d), toScreenY(y), colour);
  }
}

}  // namespace bremola
