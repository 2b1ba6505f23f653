#include <gtest/gtest.h>

#include "pastuga/pastuga.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

using pc::testing::RunOptions;
using pc::testing::runHeadless;

TEST(Start, WithoutGraphicsItSaysSoWaitsForAKeyAndFails) {
  for (pc::Adapter adapter : {pc::Adapter::Text, pc::Adapter::Mono}) {
    RunOptions o;
    o.profile.adapter = adapter;
    o.keys = "\"x\"";
    auto r = runHeadless(pastuga::run, o);
    EXPECT_NE(r.status, 0);
    EXPECT_FALSE(r.stoppedWaiting) << "the key ends the wait";
    RunOptions noKey = o;
    noKey.keys = "";
    auto waiting = runHeadless(pastuga::run, noKey);
    EXPECT_TRUE(waiting.stoppedWaiting);
    EXPECT_NE(waiting.screen().find("Questo gioco richiede l'interfaccia grafica."), std::string::npos) << waiting.screen();
    EXPECT_NE(waiting.screen().find("Premere un tasto"), std::string::npos);
  }
}

TEST(Start, AGameStartsAtOnceAndUpperCaseFQuits) {
  RunOptions o;
  o.keys = "wait:1 \"F\"";
  auto r = runHeadless(pastuga::run, o);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.stoppedWaiting);
}

}  // namespace
