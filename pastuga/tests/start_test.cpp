/*
 * Runs the whole program headless to check how it starts: refused without graphics, refused
 * without a complete record file, or through the title into a game and back. Each run gets its own
 * disk and key script, and the tests judge the exit status, the screen left behind and whether the
 * run was stopped while waiting.
 */
#include <gtest/gtest.h>

#include "pastuga/pastuga.hpp"
#include "pastuga/tests/records_disk.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

using pc::testing::runHeadless;
using pc::testing::RunOptions;

TEST(Start, WithoutGraphicsItSaysSoWaitsForAKeyAndFails) {
  for (pc::Adapter adapter : {pc::Adapter::Text, pc::Adapter::Mono}) {
    RunOptions o;
    o.disk = pastuga_test::diskWithTable();
    o.profile.adapter = adapter;
    o.keys = "\"x\"";
    auto r = runHeadless(pastuga::run, o);
    EXPECT_NE(r.status, 0);
    EXPECT_FALSE(r.stoppedWaiting) << "the key ends the wait";
    // The same start without the key. The run is stopped inside the wait, so the message is still
    // on the screen to be read.
    RunOptions noKey = o;
    noKey.keys = "";
    auto waiting = runHeadless(pastuga::run, noKey);
    EXPECT_TRUE(waiting.stoppedWaiting);
    EXPECT_NE(waiting.screen().find("Questo gioco richiede l'interfaccia grafica."), std::string::npos) << waiting.screen();
    EXPECT_NE(waiting.screen().find("Premere un tasto"), std::string::npos);
  }
}

TEST(Start, AKeyOnTheTitleStartsAGameAndUpperCaseFQuitsBackToIt) {
  RunOptions o;
  o.disk = pastuga_test::diskWithTable();
  o.keys = "\"x\" wait:1 \"F\"";
  o.idleLimit = 0.5;
  auto r = runHeadless(pastuga::run, o);
  EXPECT_EQ(r.videoMode, 3);
  EXPECT_EQ(r.text(17, 34, 12), "Velocita: 1 ");
}

}  // namespace

namespace {

TEST(Start, AMissingOrShortRecordFileEndsTheProgramWithAReportNamingIt) {
  // Searching back from the third character from the end passes over the final CR LF, so the cut
  // falls after ROSETTA and the last score is missing.
  std::string nineteen = pastuga_test::kShippedTable.substr(
      0, pastuga_test::kShippedTable.rfind("\r\n", pastuga_test::kShippedTable.size() - 3) + 2);
  for (const auto& disk : {pc::testing::freshDisk(), pastuga_test::diskWithTable(nineteen)}) {
    RunOptions o;
    o.disk = disk;
    auto r = runHeadless(pastuga::run, o);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.stoppedWaiting) << "it does not wait";
    EXPECT_NE(r.report.find("pastuga.rec"), std::string::npos) << r.report;
    EXPECT_EQ(r.report.find('\n'), std::string::npos) << "one line";
    EXPECT_NE(r.row(1).find("pastuga.rec"), std::string::npos) << r.screen();
  }
}

}  // namespace
