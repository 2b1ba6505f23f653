/*
 * Tests the best-score table from its text form up to a finished game. The first tests turn a
 * table into file text and back, then insert scores in memory, where entry 0 is the lowest and
 * entry 9 the best. The game-over tests collect key names in a script, hand it to the machine with
 * type(), and then call pastuga::gameOver, which reads those keys and saves the table to the
 * test's own disk. The last test runs the whole program, to show that quitting bypasses the table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "pastuga/game_over.hpp"
#include "pastuga/option_screen.hpp"
#include "pastuga/pastuga.hpp"
#include "pastuga/records.hpp"
#include "pastuga/tests/game_fixture.hpp"
#include "pastuga/tests/records_disk.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/headless_host.hpp"
#include "pc/host/headless/key_script.hpp"
#include "pc/host/host.hpp"
#include "pc/host/png/png_picture.hpp"
#include "pc/host/render.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

using pastuga::Records;
using pastuga_test::GameScreen;
using pastuga_test::kShippedTable;
namespace keys = pc::keys;

// The same ten entries as kShippedTable, in memory form. The two must agree, since GameOver pairs
// this table with a disk holding that text and the save test compares the result with the text.
Records shipped() {
  Records r;
  r.recordScores = {5000, 7500, 10000, 12500, 15000, 20000, 25000, 30000, 40000, 50000};
  r.recordNames = {"MICHELA", "BEPI", "NANE", "TONI", "GIGIA", "ORSOLA", "CESCO", "ZANETTA", "PIERO", "ROSETTA"};
  return r;
}

TEST(RecordFile, TwoCrLfLinesPerEntryReadBackAsWritten) {
  Records r = shipped();
  r.recordNames[0] = "ABCD";
  r.recordScores[0] = 1500;
  // An empty name still takes a line of its own. If the reader skipped it, names and scores would
  // change places from there on.
  r.recordNames[1] = "";
  r.recordNames[2] = "A B";
  std::string text = pastuga::recordFileText(r);
  EXPECT_EQ(text.substr(0, 21), "ABCD\r\n 1500 \r\n\r\n 7500");
  EXPECT_EQ(text.substr(text.size() - 18), "ROSETTA\r\n 50000 \r\n");

  std::filesystem::path disk = pastuga_test::diskWithTable(text);
  pastuga::RecordsRead back = pastuga::readRecords(pc::Disk(disk));
  ASSERT_TRUE(back.records) << back.problem;
  EXPECT_EQ(back.records->recordNames, r.recordNames);
  EXPECT_EQ(back.records->recordScores, r.recordScores);
}

TEST(RecordFile, TheShippedFileHoldsTenEntriesInAscendingOrder) {
  std::string text = pc::testing::fileBytes(PASTUGA_SHIPPED_RECORDS);
  int lines = 0;
  // The search resumes two characters on, past the pair just found; from the same position it
  // would find that pair forever.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 20);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(text, kShippedTable) << "the table the other tests show";
}

TEST(RecordFile, MissingShortOrUnreadableGivesAReportNamingIt) {
  // Cutting the last two characters removes the final CR LF, so rfind meets the one after ROSETTA.
  // Keeping up to there leaves nineteen lines, a tenth name without its score.
  std::string nineteen = kShippedTable.substr(0, kShippedTable.size() - 2);
  nineteen = nineteen.substr(0, nineteen.rfind("\r\n") + 2);
  for (const std::filesystem::path& disk :
       {pc::testing::freshDisk(), pastuga_test::diskWithTable(nineteen), pastuga_test::diskWithTable("")}) {
    pastuga::RecordsRead r = pastuga::readRecords(pc::Disk(disk));
    EXPECT_FALSE(r.records);
    EXPECT_NE(r.problem.find("pastuga.rec"), std::string::npos) << r.problem;
  }
}

TEST(Table, AScoreEntersOnlyAboveTheLowestAndLandsBelowAnEqualOne) {
  struct Case {
    float score;
    int at;  // 1-based entry of the new name, 0 when it does not enter
  };
  // The lowest entry leaves before the new one counts its place. With 20000, 5000 goes, 7500 to
  // 15000 fill entries 1 to 4, and the new name takes 5, just under ORSOLA's equal 20000. A score
  // of 5000 only equals the lowest and stays out.
  for (const Case& c :
       {Case{5000, 0}, Case{4500, 0}, Case{5500, 1}, Case{20000, 5}, Case{50000, 9}, Case{60000, 10}, Case{12000, 3}}) {
    Records r = shipped();
    EXPECT_EQ(pastuga::entersTable(r, c.score), c.at != 0) << c.score;
    if (c.at == 0) continue;
    pastuga::enterScore(r, c.score, "NUOVO");
    EXPECT_EQ(r.recordNames[static_cast<size_t>(c.at - 1)], "NUOVO") << c.score;
    EXPECT_EQ(r.recordScores[static_cast<size_t>(c.at - 1)], c.score);
    for (size_t i = 1; i < 10; ++i) EXPECT_LE(r.recordScores[i - 1], r.recordScores[i]);
    EXPECT_EQ(r.recordNames[0], c.at == 1 ? "NUOVO" : "BEPI") << "the lowest entry went";
  }
}

// A game over on a disk of its own with the shipped table. The keys are typed one at a time as
// the program reads them (more than the keyboard buffer holds).
struct GameOver : GameScreen {
  // Memory and disk start with the same table, so a difference in the file afterwards comes from
  // the game over.
  GameOver() : GameScreen(pastuga_test::diskWithTable()) { game.records = shipped(); }
  GameOver& right(int times) { return add("Right", times); }
  GameOver& left(int times) { return add("Left", times); }
  GameOver& spaces(int times) { return add("Space", times); }
  // A picture for a person to look at, in the build folder.
  GameOver& picture(const std::string& name) {
    // The picture is one more word in the script, so it is taken between the keys added before and
    // after it.
    script += "picture:" + (std::filesystem::path(PASTUGA_PICTURE_DIR) / (name + ".png")).string() + " ";
    return *this;
  }
  // Ends the script: the keys go to the program from here.
  void type() {
    auto picture = [](const pc::Video& screen, const std::filesystem::path& f) {
      std::string problem;
      pc::writePng(pc::renderScreen(screen), f, &problem);
      return problem;
    };
    // The script is parsed here, once. Keys added after this call would not reach the program, so
    // type() comes last, before gameOver.
    host = std::make_unique<pc::HeadlessHost>(pc::headless::parseKeyScript(script), pc::HeadlessHost::Options{0.5, picture});
    pc::FrontendPort(machine).attach(host.get());
  }
  std::string file() const { return pc::testing::fileBytes(machine.disk().root() / "pastuga.rec"); }

  std::string script;
  std::unique_ptr<pc::HeadlessHost> host;

 private:
  // The blank after each name separates the words of the script. Returning the object lets a test
  // write its keys as one chain.
  GameOver& add(const char* key, int times) {
    for (int i = 0; i < times; ++i) script += std::string(key) + " ";
    return *this;
  }
};

// The picker starts on A, with B to Z at steps 1 to 25, the blank at 26 and "fine" at 27. It keeps
// its place after a choice: in "letters and blank", 2 right gives C, 24 more reach the blank, 26
// left return to A, and 27 right end the entry.
TEST(GameOverEntry, ThePickerEndsOnFineOrAtTenCharactersAndStopsAtItsEnds) {
  struct Case {
    const char* what;
    std::function<void(GameOver&)> type;
    std::string name;
  };
  const Case cases[] = {
      {"fine at once", [](GameOver& g) { g.right(27).spaces(1); }, ""},
      {"past fine", [](GameOver& g) { g.right(40).spaces(1); }, ""},
      {"left of A", [](GameOver& g) { g.left(3).spaces(1).left(1).right(30).spaces(1); }, "A"},
      // No "fine" after these: the tenth character ends the entry by itself.
      {"ten letters", [](GameOver& g) { g.right(1).spaces(10); }, "BBBBBBBBBB"},
      {"a blank tenth", [](GameOver& g) { g.spaces(9).right(26).spaces(1); }, "AAAAAAAAA "},
      {"letters and blank", [](GameOver& g) { g.right(2).spaces(1).right(24).spaces(1).left(26).spaces(1).right(27).spaces(1); },
       "C A"},
  };
  for (const Case& c : cases) {
    GameOver g;
    // Above the whole table, so the typed name lands in the last entry, index 9.
    g.game.score = 60000;
    c.type(g);
    g.type();
    pastuga::gameOver(g.game);
    EXPECT_EQ(g.game.records.recordNames[9], c.name) << c.what;
    EXPECT_EQ(g.game.records.recordScores[9], 60000);
  }
}

TEST(GameOverEntry, TheTableIsSavedAsShownAndTheEndMessageStaysFourSeconds) {
  GameOver g;
  g.game.score = 20000;
  // 13 right is N and 12 left is B. The 3 and 23 after it add up to the 26 steps from B to "fine",
  // with the picture taken on the way.
  g.right(13).spaces(1).left(12).spaces(1).right(3).picture("name_picker").right(23).spaces(1);  // "NB"
  g.type();
  pastuga::gameOver(g.game);
  EXPECT_EQ(g.text(9, 10, 21), "HAI FATTO 20000 PUNTI");
  EXPECT_EQ(g.text(11, 8, 25), "F I N E  D E L  G I O C O");
  // Machine time, not real time. The upper bound leaves less than 0.2 seconds for all the typing
  // before the message.
  EXPECT_GE(g.machine.clock().elapsed(), 4.0);
  EXPECT_LT(g.machine.clock().elapsed(), 4.2);

  std::string expected = kShippedTable;
  // Cuts the first four entries. Three come back without MICHELA, the lowest, and NB goes in
  // before ORSOLA because the file ascends and a new score sits under an equal one.
  expected.replace(0, expected.find("GIGIA"), "");
  expected = "BEPI\r\n 7500 \r\nNANE\r\n 10000 \r\nTONI\r\n 12500 \r\n" + expected;
  expected.insert(expected.find("ORSOLA"), "NB\r\n 20000 \r\n");
  EXPECT_EQ(g.file(), expected);

  // The option screen shows the table the file holds (no more keys: it runs to the demonstration).
  pc::FrontendPort(g.machine).attach(nullptr);
  g.game.g.setMode(3);
  EXPECT_EQ(pastuga::optionScreen(g.game), pastuga::OptionChoice::Demonstration);
  // The screen runs the other way from the file, entry 10 on row 3 and entry 1 on row 12, so NB,
  // the fifth, is on row 8 under ORSOLA.
  EXPECT_EQ(g.text(7, 29, 6), "ORSOLA");
  EXPECT_EQ(g.text(8, 29, 3), "NB ");
  EXPECT_EQ(g.text(8, 43, 7), " 20000 ");
  EXPECT_EQ(g.text(12, 29, 4), "BEPI");
}

TEST(GameOverEntry, AScoreThatDoesNotEnterAsksNothingAndWritesNothing) {
  GameOver g;
  g.game.score = 5000;
  // The time stamp also catches a save that rewrites the same bytes, which comparing the contents
  // would miss.
  auto before = std::filesystem::last_write_time(g.machine.disk().root() / "pastuga.rec");
  pastuga::gameOver(g.game);
  EXPECT_EQ(g.text(9, 10, 20), "HAI FATTO 5000 PUNTI");
  EXPECT_EQ(g.file(), kShippedTable);
  EXPECT_EQ(std::filesystem::last_write_time(g.machine.disk().root() / "pastuga.rec"), before);
}

TEST(GameOverEntry, AFailedSaveEndsTheProgramWithItsReportAndLeavesTheOldFile) {
  struct Case {
    bool protect;
    const char* words;
  };
  for (const Case& c : {Case{true, "protetto"}, Case{false, "pieno"}}) {
    GameOver g;
    g.game.score = 60000;
    g.right(27).spaces(1).type();
    if (c.protect) {
      g.machine.disk().setWriteProtected(true);
    } else {
      // Ten bytes are far fewer than the table needs, so the save cannot complete.
      g.machine.disk().setRoomLeft(10);
    }
    try {
      pastuga::gameOver(g.game);
      ADD_FAILURE() << "the program goes on";
    } catch (const pc::ProgramExit& e) {
      EXPECT_NE(e.status, 0);
      EXPECT_NE(e.report.find("pastuga.rec"), std::string::npos) << e.report;
      EXPECT_NE(e.report.find(c.words), std::string::npos) << e.report;
    }
    EXPECT_EQ(g.file(), kShippedTable) << "byte for byte";
    EXPECT_EQ(g.machine.disk().list(), std::vector<std::string>{"pastuga.rec"}) << "no half-written file left";
  }
}

TEST(GameOverEntry, QuittingAGameLeavesTheFileAlone) {
  // The lowest entry is below any score, so only the quit keeps the game from the table.
  std::string table = kShippedTable;
  // Six characters give way to five, so MICHELA's score becomes -500 and the line keeps its
  // closing blank. A quit that went through the table would therefore change the file.
  table.replace(table.find(" 5000 "), 6, "-500 ");
  pc::testing::RunOptions o;
  o.disk = pastuga_test::diskWithTable(table);
  o.keys = "\"x\" Right wait:1 Space wait:1 \"f\"";
  o.idleLimit = 0.5;
  auto r = pc::testing::runHeadless(pastuga::run, o);
  EXPECT_EQ(r.videoMode, 3) << "back at the title";
  EXPECT_EQ(r.text(21, 25, 27), "PREMI UN TASTO PER INIZIARE") << "the title, not the name picker";
  EXPECT_EQ(r.file("pastuga.rec"), table);
}

}  // namespace
