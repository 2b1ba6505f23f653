/*
 * Checks the parser of music commands and the speaker that plays its notes. parseMusic turns a
 * string into notes, each with a pitch, a slot of time and the sounding part of that slot, and
 * leaves octave, length, tempo and modes in a MusicState from which the next string starts. Most
 * speaker tests run on a virtual clock: foreground music moves machine time on, while background
 * music is queued and the program goes on. takeSounds hands each event over once; soundHistory
 * still has them afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "pc/host/frontend_port.hpp"
#include "pc/machine/machine.hpp"
#include "pc/machine/music.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

constexpr double kA3 = 440.0;                            // octave 3's A
// C lies nine semitones below the A of its octave, and each semitone is a factor of 2^(1/12).
const double kMiddleC = kA3 * std::pow(2.0, -9 / 12.0);  // octave 3 starts with middle C (261.6256 Hz)
const double kC4 = 2 * kMiddleC;

TEST(MusicParse, PitchesOfNotesAndOctaves) {
  struct Case {
    const char* commands;
    double hz;
  };
  // Octaves hold twelve numbers and n1 is octave 0's C, so n37 = 3 * 12 + 1 is octave 3's C and
  // n46, nine semitones up, its A. n84 is the B of octave 6, the highest.
  const Case cases[] = {
      {"o3 a", kA3},
      {"a", 2 * kA3},  // octave 4 by default
      {"O3A", kA3},
      {"o2 a", kA3 / 2},
      {"o3 a#", kA3 * std::pow(2.0, 1 / 12.0)},
      {"o3 a+", kA3 * std::pow(2.0, 1 / 12.0)},
      {"o3 b-", kA3 * std::pow(2.0, 1 / 12.0)},
      {"o3 c", kMiddleC},
      {"o2 > a", kA3},
      {"o4 < a", kA3},
      {"o6 > c", 8 * kMiddleC},  // no octave above 6
      {"o0 < c", kMiddleC / 8},
      {"n37", kMiddleC},  // note numbers count semitones from octave 0's C
      {"n46", kA3},
      {"n1", kMiddleC / 8},
      {"n84", kMiddleC * 8 * std::pow(2.0, 11 / 12.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    // A fresh state for each case, or an octave set by one would shift the next.
    pc::MusicState state;
    auto parsed = pc::parseMusic(c.commands, state);
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.notes.size(), 1u);
    EXPECT_NEAR(parsed.notes[0].hz, c.hz, 1e-6);
  }
}

TEST(MusicParse, LengthsTempoDotsAndArticulation) {
  struct Case {
    const char* commands;
    double slot;
    double sounding;
  };
  // A slot lasts 240 / (tempo * length) seconds: a quarter at 120 takes 240 / 480 = .5. Each dot
  // multiplies it by 1.5, so c4.. takes .5 * 2.25 = 1.125. Of the slot, 7/8 sounds normally, all
  // of it after ml and 3/4 after ms; a rest or n0 keeps its slot but sounds for 0.
  const Case cases[] = {
      {"c", .5, .5 * 7 / 8},  // a quarter at 120, normal
      {"l40 t120 c", .05, .05 * 7 / 8},
      {"t255 l40 c", 240.0 / (255 * 40), 240.0 / (255 * 40) * 7 / 8},
      {"c8", .25, .25 * 7 / 8},
      {"c4.", .75, .75 * 7 / 8},
      {"c4..", 1.125, 1.125 * 7 / 8},
      {"ml c", .5, .5},
      {"ms c", .5, .375},
      {"ms mn c", .5, .5 * 7 / 8},
      {"p2", 1, 0},
      {"p4.", .75, 0},
      {"n0", .5, 0},
      {"n34.", .75, .75 * 7 / 8},  // dots after a note number lengthen it too
      {"l8 n34..", .25 * 2.25, .25 * 2.25 * 7 / 8},
      {"n0.", .75, 0},
      {"l 4 0 c", .05, .05 * 7 / 8},  // blanks even between the digits
      {"L16T60C", .25, .25 * 7 / 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    pc::MusicState state;
    auto parsed = pc::parseMusic(c.commands, state);
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.notes.size(), 1u);
    EXPECT_NEAR(parsed.notes[0].slot, c.slot, 1e-9);
    EXPECT_NEAR(parsed.notes[0].sounding, c.sounding, 1e-9);
  }
}

TEST(MusicParse, BadCommandEndsTheStringThere) {
  struct Case {
    const char* commands;
    std::size_t notesBefore;
    std::size_t errorAt;
  };
  // errorAt is the index where the bad command begins, not that of its argument: in "c o7 d" it is
  // 2, the o. Notes before it are kept and those after it are dropped. The long tempo must be
  // refused even though it does not fit 32 bits.
  const Case cases[] = {
      {"ab x cd", 2, 3}, {"c o7 d", 1, 2}, {"l0", 0, 0},  {"l65 c", 0, 0}, {"t31", 0, 0},
      {"t256", 0, 0},    {"p0", 0, 0},     {"n85", 0, 0}, {"mx c", 0, 0},  {"o c", 0, 0},
      {"c65", 0, 0},     {"cd h", 2, 3},   {"c;d", 1, 1}, {"m", 0, 0},     {"t99999999999", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    pc::MusicState state;
    auto parsed = pc::parseMusic(c.commands, state);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.notes.size(), c.notesBefore);
    EXPECT_EQ(parsed.errorAt, c.errorAt);
  }
}

TEST(MusicParse, TheGamesTunes) {
  pc::MusicState state;
  // Commands need no blanks between them: this reads as l40, mb, t255.
  auto kick = pc::parseMusic("o2 l40mbt255 abcd", state);
  ASSERT_TRUE(kick.ok);
  ASSERT_EQ(kick.notes.size(), 4u);
  EXPECT_NEAR(kick.notes[0].hz, kA3 / 2, 1e-9);
  EXPECT_NEAR(kick.notes[3].hz, kMiddleC / 2 * std::pow(2.0, 2 / 12.0), 1e-6);  // octave 2's D
  EXPECT_NEAR(kick.notes[0].slot, .0235, .0001);                                // about 23.5 ms each
  EXPECT_TRUE(kick.notes[3].background);
  // The state left by the first tune is reused, but l64 and t200 replace its length and tempo,
  // giving 240 / 12800 = .01875 s a note.
  auto bonus = pc::parseMusic("mb l64 t200 abadfabf", state);
  ASSERT_TRUE(bonus.ok);
  EXPECT_EQ(bonus.notes.size(), 8u);
  EXPECT_NEAR(bonus.notes[0].slot, 240.0 / (200 * 64), 1e-12);
}

TEST(MusicParse, StateCarriesFromOneStringToTheNext) {
  pc::MusicState state;
  pc::parseMusic("o2 l8 t60 ml mb", state);
  auto parsed = pc::parseMusic("a", state);
  ASSERT_EQ(parsed.notes.size(), 1u);
  EXPECT_NEAR(parsed.notes[0].hz, kA3 / 2, 1e-9);
  // An eighth at tempo 60 takes 240 / (60 * 8) = .5 s, and ml makes it sound for the whole slot.
  EXPECT_NEAR(parsed.notes[0].slot, .5, 1e-9);
  EXPECT_NEAR(parsed.notes[0].sounding, .5, 1e-9);
  EXPECT_TRUE(parsed.notes[0].background);
  // a bad command keeps what was set before it
  pc::parseMusic("o3 z o5", state);
  EXPECT_EQ(state.octave, 3);
}

TEST(MusicParse, NoInputCrashesIt) {
  // The fixed seed gives the same strings on each run, 0 to 19 characters long, so a failure can
  // be repeated.
  std::mt19937 random(7);
  const std::string alphabet = "abcdefgABCDEFGonltpNMBFLS#+-.<> 0123456789x;";
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    for (int n = static_cast<int>(random() % 20); n > 0; --n) text += alphabet[random() % alphabet.size()];
    pc::MusicState state;
    auto parsed = pc::parseMusic(text, state);
    // Most of these strings may well be bad, yet the notes read before the fault must still be
    // well formed; a rest passes with sounding 0.
    for (const auto& note : parsed.notes) {
      EXPECT_GT(note.slot, 0);
      EXPECT_LE(note.sounding, note.slot);
    }
    EXPECT_GE(state.octave, 0);
    EXPECT_LE(state.octave, 6);
  }
}

// The machine must stay the first member: speaker and port are initialised from it, in order of
// declaration.
struct SpeakerTest : ::testing::Test {
  pc::Machine machine{pc::Profile{}, pc::Clock::virtualAt(0), pc::testing::freshDisk()};
  pc::Speaker& speaker = machine.speaker();
  pc::FrontendPort port{machine};
  double now() { return machine.clock().elapsed(); }
};

TEST_F(SpeakerTest, ForegroundMusicWaitsInMachineTime) {
  speaker.play("t120 l4 cde");
  // play returns only when the last slot is over, three quarters of .5 s each, not when the last
  // note falls silent.
  EXPECT_NEAR(now(), 1.5, 1e-9);
  auto events = port.takeSounds();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_NEAR(events[1].start, .5, 1e-9);
  EXPECT_NEAR(events[2].seconds, .5 * 7 / 8, 1e-9);
  EXPECT_NEAR(events[0].hz, kC4, 1e-9);
  EXPECT_TRUE(port.takeSounds().empty());
  EXPECT_EQ(port.soundHistory().size(), 3u);
}

TEST_F(SpeakerTest, BackgroundMusicQueuesAndLaterSoundsFollowIt) {
  speaker.play("mb l4 cdef");
  EXPECT_EQ(now(), 0);
  EXPECT_NEAR(speaker.backgroundEnd(), 2, 1e-9);
  // a tone in background mode queues too
  speaker.tone(1000, pc::Clock::kTicksPerSecond);
  EXPECT_EQ(now(), 0);
  speaker.play("mf c");
  EXPECT_NEAR(now(), 3.5, 1e-9);
  auto events = port.takeSounds();
  ASSERT_EQ(events.size(), 6u);
  EXPECT_NEAR(events[4].start, 2, 1e-9);
  EXPECT_NEAR(events[4].hz, 1000, 1e-9);
  EXPECT_NEAR(events[5].start, 3, 1e-9);
  // a foreground tone also waits for the queue
  speaker.play("mb c");
  speaker.play("mf");
  speaker.tone(500, pc::Clock::kTicksPerSecond);
  // The queued c runs from 3.5 to 4, and the tone takes one second more.
  EXPECT_NEAR(now(), 5, 1e-9);
}

TEST_F(SpeakerTest, BackgroundQueueHoldsThirtyTwoNotes) {
  std::string forty = "mb l4 t120 ";
  for (int i = 0; i < 40; ++i) forty += "c";
  speaker.play(forty);
  // the program waits until the last eight notes fit
  EXPECT_NEAR(now(), 8 * .5, 1e-9);
  EXPECT_EQ(port.soundHistory().size(), 40u);
  // The wait only delays the program; the notes still follow one another without gaps.
  EXPECT_NEAR(speaker.backgroundEnd(), 40 * .5, 1e-9);
}

TEST_F(SpeakerTest, BadStringSoundsUpToTheBadCommand) {
  speaker.play("cd ? ef");
  EXPECT_EQ(port.takeSounds().size(), 2u);
  speaker.play("");
  speaker.play("   ");
  EXPECT_TRUE(port.takeSounds().empty());
}

TEST_F(SpeakerTest, TonesBeepsAndStopping) {
  speaker.tone(440, pc::Clock::kTicksPerSecond);
  EXPECT_NEAR(now(), 1, 1e-9);
  speaker.beep();
  EXPECT_NEAR(now(), 1.25, 1e-9);
  speaker.tone(20, .5 * pc::Clock::kTicksPerSecond);  // below the speaker's range: silent, but the time passes
  EXPECT_NEAR(now(), 1.75, 1e-9);
  auto events = port.takeSounds();
  // The silent tone leaves no event, only the 440 Hz one and the beep do.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NEAR(events[1].hz, 800, 1e-9);
  EXPECT_NEAR(events[1].seconds, .25, 1e-9);

  speaker.play("mb l4 cdef");
  machine.sleep(.25);
  speaker.tone(1000, 0);  // zero ticks stops the music and empties the queue
  // The music began at 1.75 and is stopped at 2.0, so the first c is cut to .25 s instead of its
  // .4375, and the three notes behind it never become events.
  events = port.takeSounds();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0].seconds, .25, 1e-9);
  speaker.play("mf c");
  // The new note starts at once, at 2.0; had the old queue's end been kept, it would start at
  // 3.75.
  EXPECT_NEAR(port.soundHistory().back().start, 2.0, 1e-9);
}

TEST_F(SpeakerTest, PortGateSoundsWhileBothBitsAreSet) {
  // Bit 0 of port 61h gates the timer channel and bit 1 lets its output through to the speaker, so
  // 0x01 alone is silent.
  speaker.setTimerFrequency(1000);
  speaker.writePort61(0x01);
  EXPECT_FALSE(port.gateTone());
  speaker.writePort61(0x03);
  ASSERT_TRUE(port.gateTone());
  EXPECT_EQ(*port.gateTone(), 1000);
  machine.sleep(.1);
  speaker.setTimerFrequency(2000);  // a new pitch closes the sound at the old one
  machine.sleep(.2);
  speaker.writePort61(0x00);
  EXPECT_FALSE(port.gateTone());
  // A gated sound has no length set beforehand: its event is closed by the change of pitch or by
  // the gate, and lasts as long as the machine slept between.
  auto events = port.takeSounds();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NEAR(events[0].seconds, .1, 1e-9);
  EXPECT_EQ(events[1].hz, 2000);
  EXPECT_NEAR(events[1].seconds, .2, 1e-9);
}

TEST_F(SpeakerTest, ResetGivesTheDefaultsBack) {
  speaker.play("mb o2 l8 ms cdefg");
  port.resetSpeaker();
  EXPECT_EQ(speaker.musicState().octave, 4);
  EXPECT_FALSE(speaker.musicState().background);
  EXPECT_TRUE(port.soundHistory().empty());  // nothing had started yet
  speaker.play("c");
  // A quarter at 120 from time 0: with the old l8 kept it would take .25 s, and with the old queue
  // kept it would have to wait.
  EXPECT_NEAR(now(), .5, 1e-9);
}

TEST(Speaker, HistoryIsKeptOnTheVirtualClockOrWhenAsked) {
  pc::Machine real{pc::Profile{}, pc::Clock::real(), pc::testing::freshDisk()};
  pc::FrontendPort port{real};
  // Background mode lets play return at once; in the foreground the test would wait in real time.
  real.speaker().play("mb l64 cde");
  EXPECT_TRUE(port.soundHistory().empty());
  EXPECT_EQ(port.takeSounds().size(), 3u);
  port.keepSoundHistory(true);
  real.speaker().play("mb l64 cde");
  // Only the second tune is there: asking for the history does not bring back what was played
  // before.
  EXPECT_EQ(port.soundHistory().size(), 3u);
}

TEST(Speaker, SoundOffHandsNothingToTheFrontEnd) {
  pc::Profile quiet;
  quiet.sound = false;
  pc::Machine machine{quiet, pc::Clock::virtualAt(0), pc::testing::freshDisk()};
  machine.speaker().play("cde");
  EXPECT_TRUE(pc::FrontendPort(machine).takeSounds().empty());
  // The tune still takes its 1.5 s, so a program's timing does not depend on the sound setting.
  EXPECT_NEAR(machine.clock().elapsed(), 1.5, 1e-9);
}

}  // namespace
