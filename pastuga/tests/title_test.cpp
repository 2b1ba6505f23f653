/*
 * Tests the title, the option screen and the passage between them, the demonstration and a game.
 * Some tests call titleScreen or optionScreen directly on a Screens fixture and read its cells and
 * clock. Others run the whole program from a key script, where waits place a screen dump or the
 * end of the run at a chosen moment. The expected times are machine time, built from the 8 second
 * title wait, 60 ms scroll steps and 40 ms demonstration frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pastuga/option_screen.hpp"
#include "pastuga/pastuga.hpp"
#include "pastuga/tests/game_fixture.hpp"
#include "pastuga/tests/records_disk.hpp"
#include "pastuga/title_screen.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

using pastuga_test::diskWithTable;
using pastuga_test::GameScreen;
using pc::testing::runHeadless;
using pc::testing::RunOptions;
namespace keys = pc::keys;

// A game of the fixture with the shipped table loaded, on a disk of its own.
struct Screens : GameScreen {
  // The screens are called directly here, so the fixture sets text mode and fills the table
  // itself.
  Screens() : GameScreen(diskWithTable()) {
    game.g.setMode(3);
    game.records.recordScores = {5000, 7500, 10000, 12500, 15000, 20000, 25000, 30000, 40000, 50000};
    game.records.recordNames = {"MICHELA", "BEPI", "NANE", "TONI", "GIGIA", "ORSOLA", "CESCO", "ZANETTA", "PIERO", "ROSETTA"};
  }
  // Rows and columns count from 1, as in text(), while cell() counts from 0: row 21, column 25 is
  // cell(20, 24).
  uint8_t attribute(int row, int column) const { return machine.video().cell(row - 1, column - 1).attr; }
  // The length counts screen cells. The result can have more bytes, since a block character takes
  // three in UTF-8.
  std::string utf8(int row, int column, int length) const { return pc::cp437ToUtf8(text(row, column, length)); }
};

TEST(Title, ShowsItsLinesWithTheOptionsLastScoreAndRecord) {
  Screens s;
  s.game.soundOn = 1;
  s.game.speedSetting = 10;
  s.game.score = 1500;
  // The key is waiting before the title opens, so the call returns instead of running out its
  // wait.
  s.press('x');
  EXPECT_EQ(pastuga::titleScreen(s.game), pastuga::TitleChoice::Game);
  EXPECT_EQ(s.text(2, 11, 56), "            Gruppo editoriale Morvena presenta          ");
  EXPECT_EQ(s.text(12, 38, 2), "di");
  EXPECT_EQ(s.text(16, 30, 17), " suono  attivato ");
  EXPECT_EQ(s.text(17, 34, 13), "Velocita: 10 ");
  EXPECT_EQ(s.text(18, 10, 23), "Ultimo punteggio: 1500 ");
  EXPECT_EQ(s.text(18, 52, 14), "Record: 50000 ");
  EXPECT_EQ(s.text(21, 25, 27), "PREMI UN TASTO PER INIZIARE");
  // In a text attribute the top bit blinks and the low four bits give the colour, here 14, yellow,
  // on black.
  EXPECT_EQ(s.attribute(21, 25), 0x8E) << "yellow, blinking";
  EXPECT_EQ(s.text(23, 22, 33), "premi lo spazio per le istruzioni");
  // The name: five rows of blocks and shadow, a sixth of shadow only, from column 11.
  for (int row = 4; row <= 9; ++row) {
    std::string line = s.utf8(row, 1, 80);
    // Cutting by bytes works here because the ten leading cells are blanks, one byte each.
    EXPECT_EQ(line.substr(0, 10), std::string(10, ' '));
    // The name may fill columns 11 to 63; the 17 cells from 64 to 80 must stay blank.
    EXPECT_EQ(s.text(row, 64, 17), std::string(17, ' ')) << "53 characters at most";
    bool blocks = s.text(row, 11, 53).find(pc::cp437(U'█')) != std::string::npos;
    bool shade = s.text(row, 11, 53).find(pc::cp437(U'▒')) != std::string::npos;
    EXPECT_EQ(blocks, row < 9) << row;
    EXPECT_TRUE(shade) << row;
  }

  Screens off;
  off.press(' ');
  EXPECT_EQ(pastuga::titleScreen(off.game), pastuga::TitleChoice::Options);
  // Both sound texts are 17 cells wide, the shorter one padded with blanks.
  EXPECT_EQ(off.text(16, 30, 17), "suono disattivato");
}

TEST(Title, ABlankOrTheEndOfTheWaitLeadsToTheOptionsAnyOtherKeyToAGame) {
  struct Case {
    uint8_t ch, scan;
    pastuga::TitleChoice choice;
  };
  for (const Case& c : {Case{' ', 0, pastuga::TitleChoice::Options}, Case{'x', 0, pastuga::TitleChoice::Game},
                        Case{0, keys::kUp, pastuga::TitleChoice::Game}, Case{'\r', 0, pastuga::TitleChoice::Game}}) {
    Screens s;
    // Pushed as a character and scan code pair, because a cursor key has character 0 and is told
    // apart by its scan code.
    pc::FrontendPort(s.machine).pushKey({c.ch, c.scan});
    EXPECT_EQ(pastuga::titleScreen(s.game), c.choice) << int{c.ch};
    EXPECT_LT(s.machine.clock().elapsed(), 0.1) << "at once";
  }
  Screens idle;
  EXPECT_EQ(pastuga::titleScreen(idle.game), pastuga::TitleChoice::Options);
  EXPECT_NEAR(idle.machine.clock().elapsed(), 8.0, 0.05);
}

// The option screen reached from the title with a blank, then these keys; the run stops while the
// screen still scrolls, half a second after the last key.
pc::testing::RunResult options(const std::string& keys) {
  RunOptions o;
  o.disk = diskWithTable();
  // The leading blank leaves the title for the options, so the given keys act on the option
  // screen.
  o.keys = "Space " + keys;
  o.idleLimit = 0.5;
  return runHeadless(pastuga::run, o);
}

TEST(Options, ListTheBestScoresHighestFirstAndTheFourEntries) {
  auto r = options("");
  EXPECT_EQ(r.text(1, 24, 32), "P U N T E G G I  M I G L I O R I");
  EXPECT_EQ(r.text(3, 29, 7), "ROSETTA");
  EXPECT_EQ(r.text(3, 43, 7), " 50000 ");
  EXPECT_EQ(r.text(4, 29, 5), "PIERO");
  EXPECT_EQ(r.text(12, 29, 7), "MICHELA");
  EXPECT_EQ(r.text(12, 43, 6), " 5000 ");
  EXPECT_EQ(r.text(15, 30, 19), "  INIZIO  GIOCO    ") << "no pointers before the first key";
  EXPECT_EQ(r.text(16, 31, 14), "    VELOCITA 1");
  EXPECT_EQ(r.text(17, 31, 18), "SUONO DISATTIVATO ");
  EXPECT_EQ(r.text(18, 31, 10), "      FINE");
  EXPECT_EQ(r.attribute(3, 29), 0x0C);
  EXPECT_EQ(r.attribute(15, 32), 0x07);
}

TEST(Options, SpeedWrapsAfterTenAndSoundSwitchesEachRewrittenFromColumnThirty) {
  // The speed starts at 1, so nine presses give 10 and a tenth goes back to 1. The blank after the
  // number matters there: it covers the 0 left over from 10.
  auto r = options("Down Space Space Space Space Space Space Space Space Space Down Space");
  EXPECT_EQ(r.text(16, 30, 17), "     VELOCITA 10 ") << "nine steps from 1";
  auto wrapped = options("Down Space Space Space Space Space Space Space Space Space Space Down Space");
  EXPECT_EQ(wrapped.text(16, 30, 16), "     VELOCITA 1 ") << "after 10 comes 1";
  EXPECT_EQ(wrapped.text(17, 30, 19), "► SUONO  ATTIVATO ◄") << "the pointers on the sound entry";
  EXPECT_EQ(wrapped.text(16, 30, 1), " ");
  auto twice = options("Down Down Space Space");
  EXPECT_EQ(twice.text(17, 30, 19), "►SUONO DISATTIVATO◄");
  // Six steps down are more than the four entries, so the pointers must stop on the last one
  // instead of coming round to the first.
  auto bounds = options("Up Up Down Down Down Down Down Down");
  EXPECT_EQ(bounds.text(18, 30, 19), "►      FINE       ◄");
  EXPECT_EQ(bounds.text(15, 30, 1), " ");
  auto top = options("Up Up");
  EXPECT_EQ(top.text(15, 30, 19), "► INIZIO  GIOCO   ◄") << "up stops at the first entry";
}

TEST(Options, TheFirstEntryStartsAGameTheLastEndsOnAClearScreen) {
  auto game = options("wait:2 Space");
  EXPECT_EQ(game.videoMode, 4) << "a game, even while the instructions scroll";
  // Three steps down reach the fourth entry, which ends the program by itself with status 0.
  auto end = options("Down Down Down Space");
  EXPECT_EQ(end.status, 0);
  EXPECT_FALSE(end.stoppedWaiting);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(end.row(row), std::string(80, ' ')) << row;
}

TEST(Options, WithNoKeyTheInstructionsPassOnceInAboutFifteenSecondsThenTheDemonstration) {
  Screens s;
  EXPECT_EQ(pastuga::optionScreen(s.game), pastuga::OptionChoice::Demonstration);
  EXPECT_EQ(s.game.idlePasses, 1);
  // That makes 15.24 seconds. The tolerance of 5 ms is well below one step, so a single step too
  // many or too few fails.
  EXPECT_NEAR(s.machine.clock().elapsed(), 254 * 0.060, 0.005) << "254 steps of 60 ms";
  EXPECT_EQ(s.text(24, 5, 52), std::string(52, ' ')) << "the blanks at the end of the text";
}

TEST(Options, TheInstructionsScrollOneCharacterAStep) {
  RunOptions o;
  o.disk = diskWithTable();
  // Title, then the options at once; position p shows from the p-th character, 60 ms apart.
  std::filesystem::path dump = o.disk / "at31.txt";
  // Position 31 shows from 30 steps, 1.80 s, until 1.86 s. The dump at 1.83 s falls in the middle,
  // with half a step to spare on either side.
  o.keys = "Space wait:1.83 screen:" + dump.string() + " Space";
  auto r = runHeadless(pastuga::run, o);
  std::istringstream text(pc::testing::fileBytes(dump));
  std::string row24;
  // Each getline replaces the last, so after 24 rounds the string holds row 24, where the
  // instructions scroll.
  for (int i = 0; i < 24; ++i) std::getline(text, row24);
  EXPECT_EQ(row24.substr(4, 65), "Usa i tasti del cursore per muovere l'omino e lo spazio per dare ") << row24;
}

// A whole run on the headless machine: the demonstration after the idle title and options, and
// the title again after its 200 frames.
TEST(Session, IdleTitleOptionsDemonstrationThenTheTitleAgain) {
  RunOptions o;
  o.disk = diskWithTable();
  std::filesystem::path during = o.disk / "demo.txt";
  // The demonstration runs from about 23.2 s to 31.2 s. The dump at 26 s falls inside it, and 6 s
  // more reach 32 s, when the title is back.
  o.keys = "wait:26 screen:" + during.string() + " wait:6";
  o.idleLimit = 0.5;
  auto r = runHeadless(pastuga::run, o);
  std::ifstream in(during);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("PREMI UN TASTO PER INIZIARE"), std::string::npos) << all;
  EXPECT_NE(all.find("Punti:"), std::string::npos) << "the play screen at 26 s (8 + 15.2 + part of 8)";
  // 8 s of title, 15.2 of instructions, 200 frames of 40 ms: the title is back at 31.2 s.
  EXPECT_EQ(r.videoMode, 3);
  EXPECT_EQ(r.text(2, 23, 32), "Gruppo editoriale Morvena presen");
  // The sound is off from the start, and this run does not switch it on.
  EXPECT_TRUE(r.sounds.empty());
}

// A game played with kicks and walking, the sound switched on or left off.
pc::testing::RunResult playedGame(bool soundOn) {
  RunOptions o;
  o.disk = diskWithTable();
  std::string play = "Right wait:0.3 Space wait:0.5 Left wait:0.4 Space wait:0.5 Right wait:2 Space wait:1 ";
  // For sound, the keys go from the title to the third option, switch it on, climb back to the
  // first and start. Both ways then play two rounds, quit with "f", start a second game with "x"
  // and quit with "F", so silence is tested across the return to the title too.
  o.keys = std::string(soundOn ? "Space Down Down Space Up Up Space " : "\"x\" ") + play + play + "\"f\" wait:1 \"x\" " + play +
           "\"F\"";
  return runHeadless(pastuga::run, o);
}

TEST(Sound, OffPlaysNothingAnywhereOnPlaysTheKickTune) {
  auto quiet = playedGame(false);
  EXPECT_TRUE(quiet.sounds.empty()) << quiet.sounds.size() << " sounds";
  auto loud = playedGame(true);
  EXPECT_FALSE(loud.sounds.empty());
}

}  // namespace
