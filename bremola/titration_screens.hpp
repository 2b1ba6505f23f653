#pragma once
#include "bremola/titration_curve.hpp"

namespace pc {
class Graphics;
}

namespace bremola {

struct Session;

// Clears the screen and sets the 640 x 200 two-colour mode. Where it cannot be set: text mode,
// the four-line warning and one key; false, and the module is abandoned.
bool enterGraphics(Session& session, pc::Graphics& graphics);

// The indicator menu under the graph: each of the eight turning ranges drawn and removed again,
// until 9.
void runIndicatorMenu(Session& session, pc::Graphics& graphics);

// "Confronto curve": the curves of this module's runs on the last run's axes. False when the
// graphics mode could not be set.
bool showCurveComparison(Session& session, Titration titration);

// "Tavola dei valori": millilitres and pH of every point of the last curve, 100 to a page.
void showValueTable(Session& session);

}  // namespace bremola
