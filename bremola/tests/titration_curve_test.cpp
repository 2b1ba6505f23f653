#include "bremola/titration_curve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using bremola::PointKind;
using bremola::Titration;
using bremola::TitrationData;
using bremola::TitrationPoint;

std::vector<TitrationPoint> curve(Titration t, const TitrationData& d) {
  std::vector<TitrationPoint> points;
  bremola::computeCurve(t, d, [&](const TitrationPoint& p) { points.push_back(p); });
  return points;
}

int count(const std::vector<TitrationPoint>& points, PointKind kind) {
  int n = 0;
  for (const auto& p : points) n += p.kind == kind;
  return n;
}

TEST(TitrationCurve, StrongTwentyFiveMillilitresOfATenthNormal) {
  TitrationData d{25, 0.1f, 0, 50, 0.1f};
  EXPECT_FLOAT_EQ(*bremola::initialPh(Titration::Strong, d), 1);
  EXPECT_FLOAT_EQ(bremola::finalPh(d), 12.52f);  // C = 2.5 / 75

  auto points = curve(Titration::Strong, d);
  // Region 1: 0 to 24.5 by 0.5.
  ASSERT_GE(points.size(), 51u);
  for (int k = 0; k < 50; ++k) {
    EXPECT_FLOAT_EQ(points[k].ml, 0.5f * k) << k;
    EXPECT_EQ(points[k].kind, PointKind::Before) << k;
  }
  // Region 2 steps by 0.025 but the truncation to hundredths makes it 0.02.
  EXPECT_FLOAT_EQ(points[50].ml, 24.52f);
  EXPECT_FLOAT_EQ(points[51].ml, 24.54f);
  ASSERT_EQ(count(points, PointKind::Equivalence), 1);
  auto eq = std::find_if(points.begin(), points.end(), [](const auto& p) { return p.kind == PointKind::Equivalence; });
  EXPECT_EQ(eq->ml, 25.0f);
  EXPECT_EQ(eq->ph, 7.0f);
  EXPECT_EQ(eq->x, 120.0f);  // 25 ml of 50 on 240 pixels
  EXPECT_EQ(eq->y, 56.0f);
  // Region 3 from 26 to 50 by 0.5, after the last point of region 2 (25.48).
  auto first3 = std::find_if(points.begin(), points.end(), [](const auto& p) { return p.ml > 25.5f; });
  ASSERT_NE(first3, points.end());
  EXPECT_FLOAT_EQ(first3->ml, 26);
  EXPECT_FLOAT_EQ((first3 - 1)->ml, 25.48f);
  EXPECT_FLOAT_EQ(points.back().ml, 50);
  EXPECT_EQ(points.size(), 50u + 49u + 49u);
}

// The pH formulas worked out independently, in double precision.
double strongBefore(double va, double na, double nb, double x) {
  double c = (va * na - x * nb) / (va + x);
  return -std::log10((c + std::sqrt(c * c + 4e-14)) / 2);
}
double strongAfter(double va, double na, double nb, double x) {
  double c = (x * nb - va * na) / (va + x);
  return 14 + std::log10((c + std::sqrt(c * c + 4e-14)) / 2);
}

TEST(TitrationCurve, PointsFollowEachRegionsFormula) {
  TitrationData strong{25, 0.1f, 0, 50, 0.1f};
  for (const auto& p : curve(Titration::Strong, strong)) {
    if (p.kind == PointKind::Before) {
      EXPECT_NEAR(p.ph, strongBefore(25, 0.1, 0.1, p.ml), 0.0006) << p.ml;
    } else if (p.kind == PointKind::After) {
      EXPECT_NEAR(p.ph, strongAfter(25, 0.1, 0.1, p.ml), 0.0006) << p.ml;
    }
    EXPECT_FLOAT_EQ(p.x, std::floor(p.ml * 240 / 50 * 10 + 0.5) / 10) << p.ml;
    EXPECT_NEAR(p.y, std::floor(p.ph * 8 * 10 + 0.5) / 10, 1e-5) << p.ml;
  }

  // Weak acid, values single precision holds exactly so the equivalence point is met.
  const double va = 25, na = 0.5, nb = 0.5, ka = 1.8e-5f;
  TitrationData weak{25, 0.5f, 1.8e-5f, 50, 0.5f};
  auto points = curve(Titration::Weak, weak);
  EXPECT_FLOAT_EQ(points.front().ml, 0.5f);  // starts one step (Veq / 50) in: no pH at no base
  ASSERT_EQ(count(points, PointKind::Equivalence), 1);
  for (const auto& p : points) {
    double x = p.ml, cs = x / (va + x) * nb;
    if (p.kind == PointKind::Before) {
      double ca = (va * na - x * nb) / (va + x);
      EXPECT_NEAR(p.ph, -std::log10(ka * ca / cs), 0.006) << x;
    } else if (p.kind == PointKind::Equivalence) {
      EXPECT_FLOAT_EQ(p.ml, 25);
      EXPECT_NEAR(p.ph, 7 - std::log10(ka) / 2 + std::log10(cs) / 2, 0.006);
      EXPECT_FLOAT_EQ(p.ph, 9.07f);
    } else {
      double c = (x * nb - va * na) / (va + x), k = 1e-14 * cs / ka;
      EXPECT_NEAR(p.ph, 14 + std::log10((c + std::sqrt(c * c + 4 * k)) / 2), 0.0006) << x;
    }
  }
}

TEST(TitrationCurve, WeakWithTenthNormalsHasNoEquivalencePoint) {
  // 0.1 is not exact in single precision: 25 x Na never equals x x Nb rounded to 4 decimals.
  auto points = curve(Titration::Weak, {25, 0.1f, 1.8e-5f, 50, 0.1f});
  EXPECT_EQ(count(points, PointKind::Equivalence), 0);
  EXPECT_GT(count(points, PointKind::Before), 0);
  EXPECT_GT(count(points, PointKind::After), 0);
  for (const auto& p : points) EXPECT_TRUE(std::isfinite(p.ph)) << p.ml;
}

TEST(TitrationCurve, InitialAndFinalPh) {
  // Weak: H0 = sqrt(Ka Na), H1 = sqrt((Na - H0) Ka), H2 = sqrt((Na - H1) Ka).
  double h0 = std::sqrt(1.8e-5 * 0.1), h1 = std::sqrt((0.1 - h0) * 1.8e-5), h2 = std::sqrt((0.1 - h1) * 1.8e-5);
  EXPECT_FLOAT_EQ(*bremola::initialPh(Titration::Weak, {25, 0.1f, 1.8e-5f, 50, 0.1f}),
                  std::floor(-std::log10(h2) * 100 + 0.5) / 100);
  EXPECT_FLOAT_EQ(*bremola::initialPh(Titration::Weak, {25, 0.1f, 1.8e-5f, 50, 0.1f}), 2.88f);
  // A normality below the constant: the iteration would take the root of a negative number.
  EXPECT_FALSE(bremola::initialPh(Titration::Weak, {25, 0.0005f, 0.0009f, 50, 0.1f}));
  EXPECT_TRUE(bremola::initialPh(Titration::Weak, {25, 0.0009f, 0.0009f, 50, 0.1f}));

  struct Case {
    TitrationData data;
    float ph;
  } cases[] = {
      {{10, 0.001f, 0, 10, 0.002f}, 10.7f},    // C = 0.01 / 20
      {{10, 0.001f, 0, 5.5f, 0.002f}, 9.81f},  // C = 0.001 / 15.5
      {{25, 0.1f, 0, 50, 0.1f}, 12.52f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(bremola::finalPh(c.data), c.ph) << c.data.vb;
  EXPECT_FLOAT_EQ(*bremola::initialPh(Titration::Strong, {10, 0.001f, 0, 10, 0.002f}), 3);
}

TEST(TitrationCurve, ALongRegionThreeGivesMoreThan350Points) {
  auto points = curve(Titration::Strong, {100, 0.1f, 0, 130, 0.5f});
  EXPECT_GT(points.size(), 350u);
  EXPECT_LE(points.back().ml, 130);
  EXPECT_GT(points.back().ml, 130 - 0.4f);  // Veq / 50 = 0.4
}

// Millilitres so small that a step of a fiftieth of the equivalence volume is lost in single
// precision: each region ends instead of repeating its first point for ever.
TEST(TitrationCurve, AStepTooSmallToAddEndsItsRegion) {
  for (Titration t : {Titration::Strong, Titration::Weak}) {
    std::vector<TitrationPoint> points;
    bremola::computeCurve(t, {1E-44f, 0.1f, 1E-5f, 2E-44f, 0.1f}, [&](const TitrationPoint& p) {
      if (points.size() == 1000) throw std::runtime_error("the curve does not end");
      points.push_back(p);
    });
    EXPECT_LE(points.size(), 2u);
    for (const auto& p : points) EXPECT_LE(p.ml, 2E-44f);
  }
}

}  // namespace
