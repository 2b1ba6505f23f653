#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "pc/host/frontend_port.hpp"
#include "pc/machine/machine.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// A front-end on a stepped clock: each wait moves the clock to its deadline at once, or types a
// key half-way when told to, as a front-end woken by input would.
struct SteppingHost : pc::Host {
  int waits = 0;
  int pumps = 0;
  int keyAtPump = -1;
  bool keyDuringWait = false;
  void pump(pc::FrontendPort& port) override {
    if (++pumps == keyAtPump) port.pushKey({'k', 37});
  }
  void waitUntil(pc::FrontendPort& port, std::optional<double> deadline) override {
    ++waits;
    double left = deadline.value_or(port.now()) - port.now();
    if (keyDuringWait) {
      port.advanceClock(left / 2);
      port.pushKey({'w', 17});
      keyDuringWait = false;
      return;
    }
    port.advanceClock(left);
  }
  void sleepUntil(pc::FrontendPort& port, double deadline) override { waitUntil(port, deadline); }
};

TEST(Machine, EmptyPollsOnTheRealClockYieldTogether) {
  pc::Machine machine(pc::Profile{}, pc::Clock::steppedAt(0), pc::testing::freshDisk());
  SteppingHost host;
  pc::FrontendPort(machine).attach(&host);
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(machine.keyWaiting());
  // a millisecond a poll all the same, paid in one wait each time a batch is owed: a 60 Hz frame
  // (16.7 ms) at first, then, with nothing drawn or sounded, twice as much each time up to sixteen
  // frames: waits after 17, 34, 68, 135, 269, 536 and 803 polls, the last 197 ms still owed
  EXPECT_EQ(host.waits, 7);
  EXPECT_NEAR(machine.clock().elapsed(), .803, 1e-9);
  // something drawn brings one-frame batches back after the next wait
  machine.video().writeCell(0, 0, 'x', 0x07);
  while (host.waits < 8) machine.keyWaiting();
  int framePolls = 0;
  while (host.waits < 9) {
    machine.keyWaiting();
    ++framePolls;
  }
  EXPECT_EQ(framePolls, 17);

  host.keyAtPump = host.pumps + 5;
  int polls = 0;
  while (!machine.keyWaiting()) ++polls;
  EXPECT_EQ(polls, 4);
  EXPECT_EQ(machine.readKey().ch, 'k');

  // a key that comes during a wait is there when the poll returns
  host.waits = 0;
  host.keyDuringWait = true;
  polls = 0;
  while (!machine.keyWaiting()) ++polls;
  EXPECT_EQ(host.waits, 1);
  EXPECT_EQ(machine.readKey().ch, 'w');
}

TEST(Machine, APrintJobEndsOnTimeWhileTheProgramPollsOnTheRealClock) {
  pc::Machine machine(pc::Profile{}, pc::Clock::steppedAt(0), pc::testing::freshDisk());
  SteppingHost host;
  pc::FrontendPort port(machine);
  port.attach(&host);
  // the route tells when the job ends
  struct EndTime : pc::PrintRoute {
    pc::Machine& machine;
    std::optional<double>& endedAt;
    EndTime(pc::Machine& m, std::optional<double>& at) : machine(m), endedAt(at) {}
    pc::PrintReport finish(std::string_view) override {
      endedAt = machine.clock().elapsed();
      return {};
    }
  };
  std::optional<double> endedAt;
  port.setPrintRoute(std::make_unique<EndTime>(machine, endedAt));
  ASSERT_TRUE(machine.printer().write("riga\r\n"));
  // the polls' batches have grown long by the end of the pause: the wait stops at it all the same
  while (!endedAt) machine.keyWaiting();
  EXPECT_NEAR(*endedAt, pc::Printer::kJobPause, 1e-9);
}

TEST(Machine, EachEmptyPollMovesTheVirtualClockOneMillisecond) {
  pc::Machine machine(pc::Profile{}, pc::Clock::virtualAt(0), pc::testing::freshDisk());
  for (int i = 0; i < 250; ++i) machine.keyWaiting();
  EXPECT_NEAR(machine.clock().elapsed(), .25, 1e-9);
}

}  // namespace
