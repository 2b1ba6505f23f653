#pragma once
#include <array>
#include <string>
#include <vector>

#include "bremola/titration_curve.hpp"

namespace bremola {

// A curve kept for the comparison: its plot coordinates and its label, the acid normality in the
// standard number format (" .1").
struct StoredCurve {
  std::vector<float> x;
  std::vector<float> y;
  std::string label;
};

// What the titration modules keep. The last curve stays for the whole run of the program (the
// table shows it from either module); the curve counter starts again at every module entry, so
// the stored curves count only while the user stays in one module. The arrays grow as needed: a
// long excess-base region can pass 350 points.
struct TitrationMemory {
  int curveCounter = 0;
  std::array<StoredCurve, 2> stored;

  Titration lastTitration = Titration::Strong;
  TitrationData lastData;
  float lastInitialPh = 0;
  std::vector<TitrationPoint> lastPoints;
};

}  // namespace bremola
