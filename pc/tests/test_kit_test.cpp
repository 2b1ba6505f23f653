/*
 * Tries the testing helpers on one small known run, coloured text at row 2, column 3 of a headless
 * machine. The run is read back in 1-based and 0-based counts, then sent through expectScreen with
 * a matching file, a changed one and a rewritten one.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/text_writer.hpp"
#include "pc/testing/golden_screen.hpp"
#include "pc/testing/outside_tool.hpp"

namespace {

using namespace pc::testing;
using namespace pc::literals;

RunResult greeting() {
  return runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(2, 3);
        w.color(15, 1);
        w.print("Città"_cp437);
        return 0;
      },
      {});
}

TEST(TestKit, ReadsTheScreenInBothCounts) {
  auto r = greeting();
  ZeroBasedView zero(r);
  EXPECT_EQ(r.text(2, 3, 5), "Città");
  EXPECT_EQ(zero.text(1, 2, 5), "Città");
  // The accented letter is the single byte 0x85 on the machine; text gives it as UTF-8.
  EXPECT_EQ(zero.bytes(1, 2, 5), "Citt\x85");
  EXPECT_EQ(zero.attribute(1, 2), 0x1F);
  // Two hex digits a cell: row 1 takes 160 and a line end, and column 3 starts 4 further on.
  EXPECT_EQ(r.attributes().substr(161 + 4, 10), "1F1F1F1F1F");  // row 2 from column 3
}

TEST(TestKit, GoldenScreensCompareAndRewritingNeverPasses) {
  auto r = greeting();
  const auto file = freshDisk() / "greeting.txt";
  std::ofstream(file) << r.screen();
  expectScreen(r, file);  // the same screen passes

  std::string changed = r.screen();
  changed.replace(changed.find("Citt"), 4, "CITT");
  std::ofstream(file) << changed;
  EXPECT_NONFATAL_FAILURE(expectScreen(r, file), "row 2");

  ::setenv("QUINTARA_WRITE_SCREENS", "1", 1);
  // Rewriting reports a failure even when it succeeds, so a run with the variable left set cannot
  // pass.
  EXPECT_NONFATAL_FAILURE(expectScreen(r, file), "run again without QUINTARA_WRITE_SCREENS");
  ::unsetenv("QUINTARA_WRITE_SCREENS");
  expectScreen(r, file);  // written as the run showed it
}

TEST(TestKit, OutsideToolsMissingGiveAReason) {
  EXPECT_EQ(missingProgram("sh", "dash"), std::nullopt);
  EXPECT_EQ(missingProgram("quintara-no-such-tool", "nothing"),
            "quintara-no-such-tool is not installed (Debian package nothing)");
  EXPECT_EQ(missingPythonModule("quintara_no_such_module", "nothing"),
            "the Python module quintara_no_such_module is not installed (Debian package nothing)");
}

}  // namespace
