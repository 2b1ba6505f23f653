#include <gtest/gtest.h>

#include "pc/testing/headless_run.hpp"
#include "pc/text_writer.hpp"

namespace {

using pc::testing::RunOptions;
using pc::testing::runHeadless;

TEST(TextWriter, LastColumnOfRow24DoesNotScroll) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(1, 1);
        w.print("top");
        w.locate(24, 1);
        w.print(std::string(80, 'x'));
        return 0;
      },
      {});
  EXPECT_EQ(r.row(1).substr(0, 3), "top");
  EXPECT_EQ(r.row(24), std::string(80, 'x'));
}

TEST(TextWriter, LineEndOnRow24ScrollsRows1To24AndLeavesRow25) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(25, 1);
        w.print("status");
        w.locate(1, 1);
        w.print("first");
        w.locate(24, 1);
        w.printLine("last");
        w.print("next");
        return 0;
      },
      {});
  EXPECT_EQ(r.row(23).substr(0, 4), "last");
  EXPECT_EQ(r.row(24).substr(0, 4), "next");
  EXPECT_EQ(r.row(25).substr(0, 6), "status");
  EXPECT_NE(r.row(1).substr(0, 5), "first");
}

TEST(TextWriter, AnItemThatDoesNotFitGoesWholeToTheNextLine) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(5, 75);
        w.print("abcdefghij");
        return 0;
      },
      {});
  EXPECT_EQ(r.row(5), std::string(80, ' '));
  EXPECT_EQ(r.row(6).substr(0, 10), "abcdefghij");
}

TEST(TextWriter, ColoursBecomeAttributes) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        w.color(31, 1);
        w.locate(2, 2);
        w.print("A");
        w.color(0, 10);
        w.print("B");
        return 0;
      },
      {});
  EXPECT_EQ(r.at(2, 2).attr, 0x9F);
  EXPECT_EQ(r.at(2, 3).attr, 0xA0);
}

TEST(TextWriter, InputLineEchoesAndHandlesBackspace) {
  std::string typed;
  auto r = runHeadless(
      [&](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(10, 1);
        w.print("? ");
        typed = pc::inputLine(m, w, 5);
        return 0;
      },
      {.keys = "\"abc\" Backspace \"defgh\" Left Enter"});
  EXPECT_EQ(typed, "abdef");
  EXPECT_EQ(r.row(10).substr(0, 8), "? abdef ");
}

TEST(HeadlessRun, KeysArriveOneAtATimeUnlessTypedAhead) {
  std::vector<size_t> seen;
  runHeadless(
      [&](pc::Machine& m) {
        for (int i = 0; i < 4; ++i) {
          m.keyWaiting();
          seen.push_back(m.keyboard().size());
          m.readKey();
        }
        return 0;
      },
      {.keys = "\"ab\" [ \"cd\" ]"});
  EXPECT_EQ(seen, (std::vector<size_t>{1, 1, 2, 1}));
}

TEST(HeadlessRun, WaitHoldsKeysBackForMachineTime) {
  double at = 0;
  runHeadless(
      [&](pc::Machine& m) {
        while (!m.keyWaiting()) {
        }
        at = m.clock().elapsed();
        return 0;
      },
      {.keys = "wait:3 Enter"});
  EXPECT_NEAR(at, 3.0, 0.01);
}

TEST(HeadlessRun, StopsAfterTheIdleLimitWhilePolling) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        for (;;) m.keyWaiting();
        return 0;
      },
      {.idleLimit = 1.5});
  EXPECT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(r.status, 3);
}

TEST(Clock, WrapsAtMidnight) {
  auto c = pc::Clock::virtualAt(86399.0);
  EXPECT_EQ(c.text(), "23:59:59");
  c.advance(1.5);
  EXPECT_EQ(c.text(), "00:00:00");
  EXPECT_LT(c.timeOfDay(), 1.0);
  EXPECT_NEAR(c.elapsed(), 1.5, 1e-9);
}

}  // namespace

TEST(HeadlessRun, DiscardDropsOnlyKeysAlreadyInTheBuffer) {
  std::vector<uint8_t> seen;
  runHeadless(
      [&](pc::Machine& m) {
        m.keyWaiting();
        m.discardKeys();
        seen.push_back(m.readKey().ch);
        return 0;
      },
      {.keys = "[ \"ab\" ] \"c\""});
  EXPECT_EQ(seen, std::vector<uint8_t>{'c'});
}
