// The titration modules run as a user runs them: keys in, screens and pictures out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "bremola/bremola.hpp"
#include "bremola/titration_curve.hpp"
#include "bremola_fixture.hpp"
#include "pc/host/png/png_picture.hpp"
#include "pc/host/render.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/runtime/number_mask.hpp"

namespace bremola::testing {
namespace {

// A run with its pictures and intermediate screens in a folder of its own.
struct ScriptedRun {
  std::filesystem::path dir = pc::testing::freshDisk();
  pc::testing::RunResult result;

  std::string picture(const std::string& name) const { return " picture:" + (dir / (name + ".png")).string() + " "; }
  std::string screen(const std::string& name) const { return " screen:" + (dir / (name + ".txt")).string() + " "; }

  void start(const std::string& keys, pc::Adapter adapter = pc::Adapter::Colour) {
    pc::testing::RunOptions options;
    options.keys = keys;
    options.disk = diskWithElements();
    options.profile.adapter = adapter;
    options.writePicture = [](const pc::Machine& m, const std::filesystem::path& file) {
      return pc::writePng(pc::renderScreen(m.video()), file);
    };
    result = pc::testing::runHeadless(&bremola::run, options);
  }

  // Screen pixel (x, y) of the 640 x 200 mode as the PNG shows it (each line doubled).
  struct Shot {
    pc::Picture picture;
    bool lit(int x, int y) const { return picture.at(x, 2 * y) != 0; }
  };
  Shot shot(const std::string& name) const {
    auto p = pc::readPng(dir / (name + ".png"));
    if (!p) throw std::runtime_error("no picture " + name);
    return {*p};
  }
  // 1-based row of an intermediate screen.
  std::string row(const std::string& name, int row) const {
    std::ifstream in(dir / (name + ".txt"));
    std::string line;
    for (int r = 1; r <= row && std::getline(in, line); ++r) {
    }
    return line;
  }
};

const std::string kStrong = "\"2\" \"1\" ";
const std::string kWeak = "\"3\" \"1\" ";
std::string data(std::initializer_list<const char*> answers) {
  std::string keys;
  for (const char* a : answers) keys += std::string("\"") + a + "\" Enter ";
  return keys;
}
const std::string kTenthNormals = data({"25", ".1", "50", ".1"});

TEST(TitrationRun, StrongCurveAxesPointsAndIndicators) {
  ScriptedRun run;
  run.start(kStrong + kTenthNormals + run.screen("data") + "Space" + run.picture("axes") + "Space" + run.picture("curve") +
            run.screen("curve") + "\"8\"" + run.picture("congo") + "Space" + run.picture("removed") + "\"2\" Space" +
            run.picture("removed2") + "\"9\"");
  // The double frame from row 7, column 20 to row 19, column 60.
  std::string edge;
  for (int i = 0; i < 39; ++i) edge += "═";
  EXPECT_EQ(run.row("data", 7), std::string(19, ' ') + "╔" + edge + "╗" + std::string(20, ' '));
  EXPECT_EQ(run.row("data", 19), std::string(19, ' ') + "╚" + edge + "╝" + std::string(20, ' '));
  EXPECT_EQ(run.row("data", 11), std::string(19, ' ') + "║" + std::string(39, ' ') + "║" + std::string(20, ' '));
  EXPECT_EQ(run.row("data", 3).substr(26, 26), " Acido Forte - Base Forte ");
  EXPECT_EQ(run.row("data", 20).substr(29, 20), "pH iniziale =  1    ");
  EXPECT_EQ(run.row("data", 21).substr(29, 20), "pH finale   =  12.52");

  auto axes = run.shot("axes");
  for (int y = 0; y <= 115; ++y) EXPECT_TRUE(axes.lit(40, y)) << "vertical axis at " << y;
  for (int x = 40; x <= 300; ++x) EXPECT_TRUE(axes.lit(x, 115)) << "horizontal axis at " << x;
  // Vb 50: 4.8 pixels a millilitre, a tick every 5 ml, 24 pixels apart (down to row 120, where the
  // labels' text cells start and may cover it).
  for (int m = 1; m <= 10; ++m)
    for (int y = 116; y < 120; ++y) EXPECT_TRUE(axes.lit(40 + 24 * m, y)) << "tick " << m;
  for (int y = 116; y < 120; ++y) EXPECT_FALSE(axes.lit(40 + 12, y));
  // pH ticks 8 pixels apart, five pixels long.
  for (int x = 35; x < 40; ++x) EXPECT_TRUE(axes.lit(x, 115 - 7 * 8));
  EXPECT_FALSE(axes.lit(35, 115 - 7 * 8 + 4));
  // The start marker at pH 1 and the end marker at 240 pixels, pH 12.52 (row 115 - 100.2).
  EXPECT_TRUE(axes.lit(42, 107));
  EXPECT_TRUE(axes.lit(282, 15));
  EXPECT_FALSE(axes.lit(160, 59));

  auto curve = run.shot("curve");
  // At 10 ml: pH 1.368, so 48 pixels right and 10.9 up.
  EXPECT_TRUE(curve.lit(40 + 48, 104));
  EXPECT_FALSE(axes.lit(40 + 48, 104));
  // The equivalence point at 25 ml, pH 7: a marker around (160, 59) and its readout.
  EXPECT_TRUE(curve.lit(158, 59) && curve.lit(162, 59));
  EXPECT_EQ(run.row("curve", 12).substr(54, 18), "Neutralizzazione :");
  EXPECT_EQ(run.row("curve", 14).substr(54, 7), "pH = 7 ");
  EXPECT_EQ(run.row("curve", 15).substr(54, 8), "ml = 25 ");
  EXPECT_EQ(run.row("curve", 1).substr(54, 10), "pH = 12.52");
  EXPECT_EQ(run.row("curve", 3).substr(54, 10), "ml = 50.00");
  EXPECT_EQ(run.row("curve", 16).substr(0, 40), "       5  10 15 20 25 30 35 40 45 50    ");
  EXPECT_EQ(run.row("curve", 23).substr(0, 64), "7 - Timolftaleina      8 - Rosso congo       9 - Ritorno menu'  ");

  // Rosso congo, 3 to 5: dots every 10 pixels at rows 115 - 24 and 115 - 40.
  auto congo = run.shot("congo");
  for (int d = 0; d <= 240; d += 10) {
    EXPECT_TRUE(congo.lit(40 + d, 91)) << d;
    EXPECT_TRUE(congo.lit(40 + d, 75)) << d;
    EXPECT_FALSE(congo.lit(45 + d, 91)) << d;
  }
  // Removed with colour 0: the axis keeps a gap where a dot lay, all else as before.
  auto removed = run.shot("removed");
  EXPECT_FALSE(removed.lit(40, 91));
  EXPECT_TRUE(removed.lit(40, 90) && removed.lit(40, 92));
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 640; ++x) {
      bool dot = (y == 91 || y == 75) && x >= 40 && x <= 280 && x % 10 == 0;
      if (dot) continue;
      ASSERT_EQ(removed.lit(x, y), curve.lit(x, y)) << x << "," << y;
    }
  }
  // Metilarancio's upper limit 4.41 (row 115 - 35.3) lies on a point of the curve: a gap there.
  EXPECT_TRUE(removed.lit(160, 80));
  EXPECT_FALSE(run.shot("removed2").lit(160, 80));

  // 9 leaves to the module menu.
  EXPECT_EQ(run.result.text(9, 29, 24), "Acido forte - Base forte");
  EXPECT_TRUE(run.result.stoppedWaiting);
}

// Each case types the answers and stops where the dialogue waits next.
TEST(TitrationRun, DialogueChecks) {
  struct Case {
    std::string keys;
    int row;  // a row of the final screen
    int column;
    std::string shown;  // what it shows there
  };
  const Case cases[] = {
      // Vb = 2 x Va taken, the base normality asked next; 2 x Va + 0.1 asked again.
      {kStrong + data({"25", ".1", "50"}), 13, 22, "Normalità base        (0.001-2)  "},
      {kStrong + data({"25", ".1", "50.1"}), 12, 22, "Millilitri base  aggiunta        " + std::string(5, ' ')},
      {kStrong + data({"25", ".1", "50.1"}), 13, 22, std::string(33, ' ')},
      {kStrong + data({"0"}), 9, 22, "Millilitri acido      (max 100)  " + std::string(5, ' ')},
      {kStrong + data({"100.1"}), 10, 22, std::string(33, ' ')},
      {kStrong + data({"100", "1.1"}), 10, 55, "     "},
      {kStrong + data({"100", ".0005"}), 12, 22, "Millilitri base  aggiunta        "},
      // Nb x Vb = Na x Va: too little base.
      {kStrong + data({"25", ".1", "25", ".1"}), 25, 1, "Troppo pochi gli equivalenti di base aggiunti"},
      {kStrong + data({"25", ".1", "-10", ".1"}), 25, 1, "Troppo pochi gli equivalenti di base aggiunti"},
      // Nb / (Va x Na) x Vb exactly 6.5 taken; a little more is too much.
      {kStrong + data({"8", ".5", "13", "2"}), 25, 1, "premere un tasto"},
      {kStrong + data({"8", ".5", "13.1", "2"}), 25, 1, "Gli equivalenti di base aggiunti sono troppi"},
      // The final pH: 10.7 taken, 9.81 refused with a new dialogue.
      {kStrong + data({"10", ".001", "10", ".002"}), 21, 30, "pH finale   =  10.7 "},
      {kStrong + data({"10", ".001", "5.5", ".002"}), 25, 1, "Inserire altri valori di N e V"},
      {kStrong + data({"10", ".001", "5.5", ".002"}), 21, 30, "pH finale   =  9.81 "},
      {kStrong + data({"10", ".001", "10", ".0012"}), 25, 1, "premere un tasto"},  // exactly 10 taken
      // Weak module: the constant lies strictly between 1E-7 and 0.001.
      {kWeak + data({"25", ".1", "1E-7"}), 11, 22, "Costante acida               " + std::string(5, ' ')},
      {kWeak + data({"25", ".1", ".001"}), 14, 22, std::string(33, ' ')},
      {kWeak + data({"25", ".1", "1.1E-7"}), 14, 22, "Millilitri base  aggiunta        "},
      {kWeak + data({"25", "2"}), 11, 22, "Costante acida               "},
      {kWeak + data({"25", "2.1"}), 11, 22, std::string(29, ' ')},
      // A normality below about its constant has no initial pH: the normality is asked again.
      {kWeak + data({"25", ".0005", ".0009"}), 10, 22, "Normalità acido       (0.01-2)   " + std::string(5, ' ')},
      {kWeak + data({"25", ".0005", ".0009", ".001", ".0009"}), 14, 22, "Millilitri base  aggiunta        "},
  };
  for (const auto& c : cases) {
    ScriptedRun run;
    run.start(c.keys);
    EXPECT_TRUE(run.result.stoppedWaiting) << c.keys;
    EXPECT_EQ(run.result.text(c.row, c.column, static_cast<int>(pc::utf8ToCp437(c.shown).size())), c.shown) << c.keys;
  }
}

TEST(TitrationRun, WeakReadoutAndEquivalence) {
  ScriptedRun run;
  run.start(kWeak + data({"25", ".5", "1.8E-5", "50", ".5"}) + "Space Space" + run.screen("curve"));
  EXPECT_EQ(run.row("curve", 8).substr(54, 13), "Ka = .000018 ");
  // pH = 7 + pKa / 2 + log Cs / 2 with Cs = 0.25: 9.07.
  EXPECT_EQ(run.row("curve", 14).substr(54, 18), "Neutralizzazione :");
  EXPECT_EQ(run.row("curve", 16).substr(54, 11), "pH =   9.07");
  EXPECT_EQ(run.row("curve", 17).substr(54, 11), "ml =  25.00");
  EXPECT_EQ(run.row("curve", 7).substr(54, 21), "V =  25.0   N = 0.500");
}

// A tenth of 1E-45 ml is nothing in single precision: the volume scale and the curve have steps
// that add nothing, and the graph must still be drawn and left.
TEST(TitrationRun, MillilitresTooSmallForSinglePrecisionStillGiveAGraph) {
  ScriptedRun run;
  run.start(kStrong + data({"1E-45", ".1", "1E-45", ".2"}) + "Space Space" + run.screen("graph") + "\"9\"");
  EXPECT_EQ(run.row("graph", 19).substr(0, 23), "Scelta dell'indicatore:");
  EXPECT_EQ(run.row("graph", 7).substr(54, 9), "V =   0.0");
  EXPECT_EQ(run.result.text(18, 30, 12), "Scegli (1-4)");
}

TEST(TitrationRun, WithoutGraphicsTheWarningAndTheMainMenu) {
  ScriptedRun run;
  run.start(kStrong + kTenthNormals + "Space" + run.screen("warning") + "Space", pc::Adapter::Text);
  EXPECT_EQ(run.row("warning", 10).substr(9, 51), "Attenzione per visualizzare le curve di titolazione");
  EXPECT_EQ(run.row("warning", 11).substr(9, 36), "le curve di titolazione e' richiesta");
  EXPECT_EQ(run.row("warning", 12).substr(9, 22), "l'interfaccia grafica ");
  EXPECT_EQ(run.row("warning", 13).substr(9, 16), "Premere un tasto");
  EXPECT_EQ(run.result.text(7, 45, 27), " Curve di titolazione e pH ");
}

TEST(TitrationRun, ComparisonAfterOneRunAsksAndShowsCurveOne) {
  ScriptedRun run;
  const std::string oneRun = kStrong + kTenthNormals + "Space Space \"9\" ";
  run.start(oneRun + "\"2\"" + run.screen("question") + "\"s\"" + run.picture("one") + run.screen("one") + "\"9\" \"2\" \"n\"");
  EXPECT_EQ(run.row("question", 10).substr(19, 30), "Hai memorizzato solo  1  curve");
  EXPECT_EQ(run.row("question", 12).substr(19, 33), "Vuoi vedere solo queste ? (s/n)  ");
  EXPECT_EQ(run.row("one", 12).substr(54, 20), "Curve di titolazione");
  EXPECT_EQ(run.row("one", 13).substr(54, 20), "a diverse normalita'");
  EXPECT_EQ(run.row("one", 2).substr(36, 4), " .1 ");  // label " .1", three long: row 2
  auto one = run.shot("one");
  EXPECT_TRUE(one.lit(40 + 48, 104));  // the point at 10 ml
  EXPECT_FALSE(one.lit(158, 59));      // no markers in a comparison
  // "n" goes back to the module menu.
  EXPECT_EQ(run.result.text(18, 30, 12), "Scegli (1-4)");
}

TEST(TitrationRun, ComparisonOfThreeRunsLabelsEachNormality) {
  ScriptedRun run;
  std::string keys = "\"2\" ";
  for (const char* na : {".1", ".01", ".001"}) keys += "\"1\" " + data({"25", na, "50", na}) + "Space Space \"9\" ";
  run.start(keys + "\"2\"" + run.screen("three"));
  EXPECT_EQ(run.row("three", 2).substr(36, 3), " .1");
  EXPECT_EQ(run.row("three", 3).substr(36, 4), " .01");
  EXPECT_EQ(run.row("three", 4).substr(36, 5), " .001");
  EXPECT_EQ(run.row("three", 12).substr(54, 20), "Curve di titolazione");

  // two runs are still few enough to be asked about
  ScriptedRun two;
  std::string twoRuns = "\"2\" ";
  for (const char* na : {".1", ".01"}) twoRuns += "\"1\" " + data({"25", na, "50", na}) + "Space Space \"9\" ";
  two.start(twoRuns + "\"2\"" + two.screen("question"));
  EXPECT_EQ(two.row("question", 10).substr(19, 30), "Hai memorizzato solo  2  curve");
  EXPECT_EQ(two.row("question", 12).substr(19, 33), "Vuoi vedere solo queste ? (s/n)  ");
}

// Before any run the comparison does nothing and the table is empty. A module entered again has
// no curves to compare, but the table still shows the last curve, made in either module.
TEST(TitrationRun, CurvesAcrossModuleEntries) {
  ScriptedRun run;
  run.start(kStrong.substr(0, 4) + "\"2\"" + run.screen("nothing") + "\"3\"" + run.screen("empty") + "Space \"1\" " +
            kTenthNormals + "Space Space \"9\" \"4\" \"3\" \"2\"" + run.screen("again") + "\"3\"");
  EXPECT_EQ(run.row("nothing", 18).substr(29, 12), "Scegli (1-4)");
  EXPECT_EQ(run.row("empty", 1).substr(25, 30), " Tavola dei valori di ml e pH ");
  EXPECT_EQ(run.row("empty", 4), std::string(80, ' '));
  EXPECT_EQ(run.row("empty", 25).substr(0, 16), "premere un tasto");
  EXPECT_EQ(run.row("again", 9).substr(28, 25), "Acido debole - Base forte");
  EXPECT_EQ(run.row("again", 10), std::string(80, ' '));
  EXPECT_EQ(run.result.text(4, 1, 13), "  0.00   1.00");
  EXPECT_EQ(run.result.text(5, 1, 13), "  0.50   1.02");
}

std::vector<TitrationPoint> pointsOf(const TitrationData& d, Titration titration = Titration::Strong) {
  std::vector<TitrationPoint> points;
  computeCurve(titration, d, [&](const TitrationPoint& p) { points.push_back(p); });
  return points;
}

// The comparison leaves out the first point of each stored curve; in the weak module it lies off
// the axis, where leaving it out shows.
TEST(TitrationRun, WeakComparisonDrawsEachCurveFromItsSecondPoint) {
  const auto points = pointsOf({25, 0.1f, 1.8E-5f, 50, 0.1f}, Titration::Weak);
  ASSERT_GT(points.size(), 2u);
  auto pixelOf = [](const TitrationPoint& p) {
    return std::pair{static_cast<int>(std::nearbyint(40 + p.x)), static_cast<int>(std::nearbyint(115 - p.y))};
  };
  const auto [firstX, firstY] = pixelOf(points[0]);
  ASSERT_GT(firstX, 41) << "off the axis";
  ScriptedRun run;
  run.start(kWeak + data({"25", ".1", "1.8E-5", "50", ".1"}) + "Space Space \"9\" \"2\" \"s\"" + run.picture("compare"));
  auto compare = run.shot("compare");
  EXPECT_FALSE(compare.lit(firstX, firstY));
  for (size_t k = 1; k < points.size(); ++k) {
    const auto [x, y] = pixelOf(points[k]);
    EXPECT_TRUE(compare.lit(x, y)) << k;
  }
}

std::string tableEntry(const TitrationPoint& p) { return pc::formatMask("###.##  ##.##", std::vector<double>{p.ml, p.ph}); }

TEST(TitrationRun, TableOfOneHundredFiftyPointsOnTwoPages) {
  auto points = pointsOf({15, 0.1f, 0, 28, 0.1f});
  ASSERT_EQ(points.size(), 150u);
  ScriptedRun run;
  run.start(kStrong + data({"15", ".1", "28", ".1"}) + "Space Space \"9\" \"3\"" + run.screen("page1") + "Space" +
            run.screen("page2") + "Space");
  EXPECT_EQ(run.row("page1", 1).substr(25, 30), " Tavola dei valori di ml e pH ");
  EXPECT_EQ(run.row("page1", 4).substr(0, 13), "  0.00   1.00");
  EXPECT_EQ(run.row("page1", 25).substr(0, 16), "premere un tasto");
  for (int k = 0; k < 100; ++k)
    EXPECT_EQ(run.row("page1", 4 + k % 20).substr(static_cast<size_t>(16 * (k / 20)), 13), tableEntry(points[k])) << k;
  for (int k = 100; k < 150; ++k)
    EXPECT_EQ(run.row("page2", 4 + k % 20).substr(static_cast<size_t>(16 * ((k - 100) / 20)), 13), tableEntry(points[k])) << k;
  EXPECT_EQ(run.row("page2", 14).substr(32, 13), std::string(13, ' '));
  EXPECT_EQ(run.row("page2", 25).substr(0, 16), "premere un tasto");
  EXPECT_EQ(run.result.text(18, 30, 12), "Scegli (1-4)");
}

TEST(TitrationRun, ALongCurveKeepsAllItsPoints) {
  auto points = pointsOf({100, 0.1f, 0, 130, 0.5f});
  ASSERT_GT(points.size(), 350u);
  const size_t pages = (points.size() + 99) / 100, last = points.size() - 1;
  ScriptedRun run;
  std::string keys =
      kStrong + data({"100", ".1", "130", ".5"}) + "Space Space \"9\" \"2\" \"s\"" + run.picture("compare") + "\"9\" \"3\"";
  for (size_t p = 1; p < pages; ++p) keys += " Space";
  run.start(keys + run.screen("last"));
  size_t onPage = last % 100;
  EXPECT_EQ(run.row("last", static_cast<int>(4 + onPage % 20)).substr(16 * (onPage / 20), 13), tableEntry(points[last]));
  // The comparison draws the points beyond 350 too.
  auto compare = run.shot("compare");
  for (size_t k = 350; k < points.size(); ++k)
    EXPECT_TRUE(
        compare.lit(static_cast<int>(std::nearbyint(40 + points[k].x)), static_cast<int>(std::nearbyint(115 - points[k].y))))
        << k;
}

}  // namespace
}  // namespace bremola::testing
