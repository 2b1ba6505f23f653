#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "pc/machine.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// A front-end on the real clock that sleeps to each deadline and types a key when told.
struct SleepingHost : pc::Host {
  int waits = 0;
  int pumps = 0;
  int keyAtPump = -1;
  void pump(pc::Machine& m) override {
    if (++pumps == keyAtPump) m.keyboard().push({'k', 37});
  }
  void waitUntil(pc::Machine& m, std::optional<double> deadline) override {
    ++waits;
    double left = deadline.value_or(m.clock().elapsed()) - m.clock().elapsed();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
  void sleepUntil(pc::Machine& m, double deadline) override { waitUntil(m, deadline); }
};

TEST(Machine, EmptyPollsOnTheRealClockYieldTogether) {
  pc::Machine machine(pc::Profile{}, pc::Clock::real(), pc::testing::freshDisk());
  SleepingHost host;
  machine.setHost(&host);
  double start = machine.clock().elapsed();
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(machine.keyWaiting());
  // a millisecond a poll all the same, in a few sleeps rather than a hundred
  EXPECT_GE(machine.clock().elapsed() - start, 100 * pc::Machine::kPollYield - pc::Machine::kPollBatch);
  EXPECT_LE(host.waits, 10);
  EXPECT_GE(host.waits, 3);

  host.keyAtPump = host.pumps + 5;
  int polls = 0;
  while (!machine.keyWaiting()) ++polls;
  EXPECT_EQ(polls, 4);
  EXPECT_EQ(machine.readKey().ch, 'k');
}

TEST(Machine, EachEmptyPollMovesTheVirtualClockOneMillisecond) {
  pc::Machine machine(pc::Profile{}, pc::Clock::virtualAt(0), pc::testing::freshDisk());
  for (int i = 0; i < 250; ++i) machine.keyWaiting();
  EXPECT_NEAR(machine.clock().elapsed(), .25, 1e-9);
}

}  // namespace
