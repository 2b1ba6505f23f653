/*
 * Pins down how printed text wraps and scrolls, how a line is typed in, and how the key buffer,
 * the key script and the clock behave. Most tests run a lambda on a headless machine and then look
 * at the screen or at captured variables; the Keyboard and Clock tests use their objects directly.
 * In the key scripts, quoted letters come one at a time, while a group in square brackets arrives
 * together as if typed ahead.
 */
#include <gtest/gtest.h>

#include "pc/host/frontend_port.hpp"
#include "pc/runtime/text_writer.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

using pc::testing::runHeadless;
using pc::testing::RunOptions;

TEST(TextWriter, LastColumnOfRow24DoesNotScroll) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(1, 1);
        w.print("top");
        w.locate(24, 1);
        // Fills row 24 exactly to column 80. The move to the next line has to wait for further
        // output; made at once, it would scroll "top" off row 1.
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
        // The line end would lead to row 25, which is outside the scrolling area. Rows 1 to 24
        // move up instead, "last" goes to row 23 and the next print starts on row 24.
        w.printLine("last");
        w.print("next");
        return 0;
      },
      {});
  EXPECT_EQ(r.row(23).substr(0, 4), "last");
  EXPECT_EQ(r.row(24).substr(0, 4), "next");
  EXPECT_EQ(r.row(25).substr(0, 6), "status");
  EXPECT_EQ(r.row(1), std::string(80, ' ')) << "row 1 scrolled away and row 2's blanks took its place";
}

TEST(TextWriter, AnItemThatDoesNotFitGoesWholeToTheNextLine) {
  auto r = runHeadless(
      [](pc::Machine& m) {
        pc::TextWriter w(m);
        // Columns 75 to 80 leave six cells for ten letters. The item is not split: row 5 stays
        // blank and all of it goes to row 6.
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
        // Colours from 16 up blink: 31 is 16 + 15, which gives 0x80 + 1 * 16 + 15 = 0x9F.
        w.color(31, 1);
        w.locate(2, 2);
        w.print("A");
        // Only the low three bits of the background count: 10 becomes 2, hence 0x20.
        w.color(0, 10);
        w.print("B");
        return 0;
      },
      {});
  EXPECT_EQ(r.at(2, 2).attr, 0x9F);
  EXPECT_EQ(r.at(2, 3).attr, 0x20);
}

TEST(TextWriter, InputLineEchoesAndHandlesBackspace) {
  std::string typed;
  auto r = runHeadless(
      [&](pc::Machine& m) {
        pc::TextWriter w(m);
        w.locate(10, 1);
        w.print("? ");
        // Backspace leaves "ab", then d, e and f reach the limit of 5, and g and h are dropped.
        // Left changes nothing, and Enter ends the input.
        typed = pc::inputLine(m, w, 5);
        return 0;
      },
      {.keys = "\"abc\" Backspace \"defgh\" Left Enter"});
  EXPECT_EQ(typed, "abdef");
  EXPECT_EQ(r.row(10).substr(0, 8), "? abdef ");
}

TEST(TextWriter, InputLineBackspaceCrossesBackOverTheWrap) {
  std::string typed;
  auto r = runHeadless(
      [&](pc::Machine& m) {
        pc::TextWriter w(m);
        // a, b and c fill columns 78 to 80 and d wraps to row 2. The second Backspace has to
        // return to row 1 to erase c, where x then goes.
        w.locate(1, 78);
        typed = pc::inputLine(m, w, 10);
        return 0;
      },
      {.keys = "\"abcd\" Backspace Backspace \"x\" Enter"});
  EXPECT_EQ(typed, "abx");
  EXPECT_EQ(r.row(1).substr(77), "abx");
  EXPECT_EQ(r.row(2), std::string(80, ' '));
}

TEST(Keyboard, BufferHoldsFifteenKeys) {
  pc::Keyboard kb;
  for (uint8_t i = 0; i < 15; ++i) EXPECT_TRUE(kb.push({static_cast<uint8_t>('a' + i), 0}));
  EXPECT_FALSE(kb.push({'z', 0}));  // lost, as on the PC
  EXPECT_EQ(kb.size(), 15u);
  EXPECT_EQ(kb.pop()->ch, 'a');
  // One key taken out makes room for one more, and the new key is read last, after b to o.
  EXPECT_TRUE(kb.push({'z', 0}));
  std::string order;
  while (auto k = kb.pop()) order += static_cast<char>(k->ch);
  EXPECT_EQ(order, "bcdefghijklmnoz");
  kb.setAlt(true);
  EXPECT_EQ(kb.shiftState(), pc::Keyboard::kAltBit);
  kb.setAlt(false);
  EXPECT_EQ(kb.shiftState(), 0);
}

TEST(HeadlessRun, TypedAheadKeysBeyondTheBufferAreLost) {
  std::string got;
  runHeadless(
      [&](pc::Machine& m) {
        // Gives the whole group time to arrive before the first read. Of its 20 letters the buffer
        // keeps the first 15, a to o.
        m.sleep(1);
        while (auto k = m.pollKey()) got += static_cast<char>(k->ch);
        return 0;
      },
      {.keys = "[ \"abcdefghijklmnopqrst\" ]"});
  EXPECT_EQ(got, "abcdefghijklmno");
}

TEST(HeadlessRun, KeysArriveOneAtATimeUnlessTypedAhead) {
  std::vector<size_t> seen;
  runHeadless(
      [&](pc::Machine& m) {
        for (int i = 0; i < 4; ++i) {
          // The poll lets the script deliver before the buffer is counted: a and b come alone, c
          // and d together, so the counts are 1, 1, 2, 1.
          m.keyWaiting();
          seen.push_back(pc::FrontendPort(m).keysInBuffer());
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
        // No sleep in the loop: polling alone must let machine time pass, or the loop would not
        // end.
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
        // The program never returns by itself; the idle limit ends the run, with status 3.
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
  // Half a second past midnight: the time of day starts again, while elapsed goes on to 1.5.
  c.advance(1.5);
  EXPECT_EQ(c.text(), "00:00:00");
  EXPECT_LT(c.timeOfDay(), 1.0);
  EXPECT_NEAR(c.elapsed(), 1.5, 1e-9);
  // the last fraction of a tick before midnight: the text follows the tick count
  for (double start : {86399.9, 86399.97, 86399.99}) {
    auto late = pc::Clock::virtualAt(start);
    EXPECT_EQ(late.text(), "23:59:59");
    EXPECT_EQ(pc::Clock::text(late.timeOfDay()), "23:59:59");
    // 0x1800B0 ticks make a day, so the highest count is one less, and no start before midnight
    // may go beyond it.
    EXPECT_EQ(late.ticksSinceMidnight(), 0x1800B0u - 1);
  }
}

}  // namespace

TEST(HeadlessRun, DiscardDropsOnlyKeysAlreadyInTheBuffer) {
  std::vector<uint8_t> seen;
  runHeadless(
      [&](pc::Machine& m) {
        // The poll brings a and b into the buffer while c is still in the script, so discardKeys
        // cannot reach c.
        m.keyWaiting();
        m.discardKeys();
        seen.push_back(m.readKey().ch);
        return 0;
      },
      {.keys = "[ \"ab\" ] \"c\""});
  EXPECT_EQ(seen, std::vector<uint8_t>{'c'});
}

TEST(HeadlessRun, AltHeldAndReleasedIsSeenByAPollingProgram) {
  // ALT as the polls see it, one entry per change.
  std::vector<bool> changes;
  runHeadless(
      [&](pc::Machine& m) {
        // The state is read before each poll, and the polls move the script on; fifty rounds leave
        // room for both the press and the release.
        for (int i = 0; i < 50; ++i) {
          const bool held = (m.shiftState() & pc::Keyboard::kAltBit) != 0;
          if (changes.empty() || changes.back() != held) changes.push_back(held);
          m.keyWaiting();
        }
        return 0;
      },
      {.keys = "alt-down alt-up"});
  if (!changes.empty() && !changes.front()) changes.erase(changes.begin());  // before the script began
  EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "held once, then released for good";
}
