/*
 * Runs the whole program on a disk folder with a script of keys, then checks the screen, sounds,
 * exit status and files it leaves. The tests follow the order of a start: the check of the four
 * archives, the colour question, the title screen and the first menu. Archive tests change a good
 * disk and expect either the warning, where the program stops, or the question, which is reached
 * only once the check has passed.
 */
#include <gtest/gtest.h>

#include <map>

#include "pc/machine/disk.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

// Exactly 74 characters, which is why the tests read 74 cells from row 1; a change of wording must
// change that number too.
const char* kQuestion = "Il programma viene utilizzato su monitor a colori o monocromatico (C o M)?";

void expectWarningFor(const pc::testing::RunResult& r, const std::string& file) {
  EXPECT_EQ(r.text(3, 1, 11), "ATTENZIONE:") << file;
  const std::string line = "Il file " + file + " non e' presente nel drive/directory";
  // One cell more than the sentence is read and must be blank, so stray characters after it are
  // caught. For CODICE.SPR the sentence has 54 characters and 55 cells are compared.
  EXPECT_EQ(r.text(6, 1, static_cast<int>(line.size()) + 1), line + " ") << file;
  EXPECT_EQ(r.text(7, 1, 55), "corrente o e' errato: il programma non puo' funzionare.");
  EXPECT_EQ(r.text(9, 1, 73), "Copiare il file dal disco originale Norvale nel drive/directory corrente.");
  EXPECT_EQ(r.text(12, 1, 44), "Premere un tasto per terminare il programma.");
  EXPECT_TRUE(r.stoppedWaiting) << "the warning waits for a key";
}

// Listed by hand: an archive added to ArchiveId is not covered by the loops below until it is
// added here.
const std::vector<ArchiveId> kAllFiles = {ArchiveId::Societies, ArchiveId::Athletes, ArchiveId::Officials, ArchiveId::Counter};

TEST(StartUp, EachMissingFileIsNamedInTheWarning) {
  for (ArchiveId id : kAllFiles) {
    // A new disk for each round keeps exactly one archive missing, so the name in the warning can
    // only be that one.
    auto disk = shippedDisk();
    const std::string name = archiveLayout(id).fileName;
    std::filesystem::remove(disk / name);
    auto r = runRastelo(disk, "");
    expectWarningFor(r, name);
  }
}

TEST(StartUp, AKeyOnTheWarningEndsTheProgramOnAClearScreen) {
  auto disk = shippedDisk();
  std::filesystem::remove(disk / "CODICE.SPR");
  auto r = runRastelo(disk, "Enter");
  // Here the script holds a key, so the program must end by itself instead of being stopped at the
  // warning.
  EXPECT_FALSE(r.stoppedWaiting);
  EXPECT_EQ(r.status, 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(r.row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(r.at(1, 1).attr, 0x07);
}

TEST(StartUp, AnyDifferenceInTheExpectedFieldsIsAWrongFile) {
  struct Change {
    const char* what;
    void (*apply)(FieldLayout&);
  };
  const std::vector<Change> changes = {
      {"width", [](FieldLayout& f) { f.width += 1; }},
      {"type", [](FieldLayout& f) { f.type = f.type == 'C' ? 'N' : 'C'; }},
      {"name", [](FieldLayout& f) { f.name = "ALTRO"; }},
      {"decimals",
       [](FieldLayout& f) {
         // Decimals belong to numeric fields, so the field is made numeric first. A character
         // field with 0 decimals becomes N, 6 wide with 2 decimals; one that already has 2 gets 1,
         // so the count differs in either case.
         f.type = 'N';
         f.width = 6;
         f.decimals = f.decimals == 2 ? 1 : 2;
       }},
  };
  for (ArchiveId id : kAllFiles) {
    for (const auto& change : changes) {
      ArchiveLayout layout = archiveLayout(id);
      // Only the last field is changed, so a check that stopped before the end of the list would
      // fail here.
      change.apply(layout.fields.back());
      auto disk = shippedDisk();
      writeArchive(disk, layout);
      auto r = runRastelo(disk, "");
      // The warning helper reports just the file name; the trace adds which of the four changes
      // was being tried.
      SCOPED_TRACE(layout.fileName + " " + change.what);
      expectWarningFor(r, layout.fileName);
    }
  }
}

TEST(StartUp, MissingFieldsOrAFileThatIsNoArchiveAreWrongToo) {
  auto disk = shippedDisk();
  ArchiveLayout shorter = archiveLayout(ArchiveId::Officials);
  shorter.fields.pop_back();
  writeArchive(disk, shorter);
  expectWarningFor(runRastelo(disk, ""), "DIRIGENT.SPR");

  // Start again from a good disk, or the short DIRIGENT.SPR would still be there and could be the
  // file named.
  disk = shippedDisk();
  pc::Disk(disk).writeFile("ATLETI.SPR", "COGNOME,NOME\r\nROSSI,MARIO\r\n");
  expectWarningFor(runRastelo(disk, ""), "ATLETI.SPR");
}

TEST(StartUp, ACounterWhoseValueIsNoCodeIsAWrongFile) {
  // Each value is five bytes. The third needs its explicit length, since a plain literal would end
  // at the first zero byte and give only two.
  for (const std::string& value : {std::string("ABCDE"), std::string("-5   "), std::string("\xFF\x01\0\0\x7F", 5)}) {
    auto disk = shippedDisk();
    // The leading space is the record's dBASE deletion mark, meaning a live record; the value
    // follows it.
    writeArchive(disk, archiveLayout(ArchiveId::Counter), {" " + value});
    expectWarningFor(runRastelo(disk, ""), "CODICE.SPR");
  }
  auto disk = shippedDisk();
  writeArchive(disk, archiveLayout(ArchiveId::Counter), {" 12   "});
  EXPECT_EQ(runRastelo(disk, "").text(1, 1, 74), kQuestion);
}

// The expected fields must come first and match; whatever follows them is ignored, in a character
// field or a numeric one.
TEST(StartUp, ExtraFieldsAfterTheExpectedOnesPass) {
  auto disk = shippedDisk();
  ArchiveLayout wider = archiveLayout(ArchiveId::Athletes);
  wider.fields.push_back({"SQUADRA", 'C', 12, 0, "", 0, 0, 0});
  writeArchive(disk, wider);
  ArchiveLayout counter = archiveLayout(ArchiveId::Counter);
  counter.fields.push_back({"ANNO", 'N', 4, 0, "", 0, 0, 0});
  writeArchive(disk, counter);
  auto r = runRastelo(disk, "");
  EXPECT_EQ(r.text(1, 1, 74), kQuestion);
}

TEST(StartUp, FileNamesInAnyCaseAreFound) {
  auto disk = shippedDisk();
  std::filesystem::rename(disk / "SOCIETA.SPR", disk / "societa.spr");
  std::filesystem::rename(disk / "CODICE.SPR", disk / "Codice.Spr");
  EXPECT_EQ((runRastelo(disk, "")).text(1, 1, 74), kQuestion);
}

TEST(StartUp, TheCheckChangesNoFile) {
  auto disk = shippedDisk();
  std::map<std::string, std::string> before;
  // The bytes are taken before the run and compared afterwards, so even a rewrite that keeps the
  // length would show.
  for (ArchiveId id : kAllFiles) before[archiveLayout(id).fileName] = pc::Disk(disk).readFile(archiveLayout(id).fileName).bytes;
  auto r = runRastelo(disk, "");
  for (const auto& [name, bytes] : before) EXPECT_EQ(r.file(name), bytes) << name;
}

TEST(ColourQuestion, EitherCaseAnswersOtherKeysBeep) {
  struct Case {
    const char* keys;
    bool colour;
    size_t beeps;
  };
  // Each wrong key gives one beep and leaves the question up: x, Enter and F1 make three before c
  // is accepted, so Enter does not pick a default.
  for (const Case& c : std::vector<Case>{{"\"c\"", true, 0},
                                         {"\"C\"", true, 0},
                                         {"\"m\"", false, 0},
                                         {"\"M\"", false, 0},
                                         {"\"x\" Enter F1 \"c\"", true, 3},
                                         {"\"5\" \"m\"", false, 1}}) {
    // One second of idling is well short of the eight-second pause, so the run stops with the
    // title still showing.
    auto r = runRastelo(shippedDisk(), c.keys, 1.0);
    EXPECT_EQ(r.sounds.size(), c.beeps) << c.keys;
    // On the title screen: white on blue for colour, white on black for monochrome.
    EXPECT_EQ(r.text(20, 38, 7), "Norvale") << c.keys;
    EXPECT_EQ(r.at(20, 38).attr, c.colour ? 0x17 : 0x07) << c.keys;
  }
}

TEST(ColourQuestion, AWaitingQuestionShowsNothingElse) {
  auto r = runRastelo(shippedDisk(), "\"x\"");
  EXPECT_EQ(r.text(1, 1, 74), kQuestion);
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(r.row(row), std::string(80, ' ')) << row;
}

TEST(TitleScreen, FrameLettersAndBox) {
  auto r = runRastelo(shippedDisk(), "\"c\"", 1.0);
  EXPECT_EQ(
      r.row(1), "╔" + [] {
        // The line character takes several bytes in UTF-8, so it is appended 78 times as a string;
        // with the two corners that makes 80 columns.
        std::string s;
        for (int i = 0; i < 78; ++i) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(r.text(24, 1, 1), "╚");
  EXPECT_EQ(r.text(24, 80, 1), "╝");
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(r.text(row, 1, 1), "║") << row;
    EXPECT_EQ(r.text(row, 80, 1), "║") << row;
  }
  // Block letters: only full and half blocks, from column 9, on their rows only.
  for (int row = 2; row <= 18; ++row) {
    // Two words of six rows each. Rows 2, 3, 10, 11 and 18 must stay empty, which the comparison
    // of blocks > 0 with letterRow checks both ways.
    bool letterRow = (row >= 4 && row <= 9) || (row >= 12 && row <= 17);
    int blocks = 0;
    for (int col = 2; col <= 79; ++col) {
      uint8_t ch = r.at(row, col).ch;
      if (ch == ' ') continue;
      EXPECT_TRUE(ch == 219 || ch == 220 || ch == 223) << row << "," << col;
      EXPECT_GE(col, 9);
      ++blocks;
    }
    EXPECT_EQ(blocks > 0, letterRow) << row;
  }
  EXPECT_NE(r.at(4, 9).ch, ' ');
  EXPECT_NE(r.at(12, 9).ch, ' ');
  EXPECT_EQ(r.text(19, 32, 18), "┌────────────────┐");
  EXPECT_EQ(r.text(20, 32, 18), "│     Norvale    │");
  EXPECT_EQ(r.text(21, 32, 1) + r.text(21, 49, 1), "││");
  // Between the borders only the year is looked for, so the rest of this row may change without
  // failing the test.
  EXPECT_NE(r.text(21, 33, 16).find("1989"), std::string::npos);
  EXPECT_EQ(r.text(22, 32, 18), "└────────────────┘");
  EXPECT_EQ(r.text(23, 26, 31), "Battere un tasto per continuare");
}

TEST(TitleScreen, GoesOnByItselfAfterEightSeconds) {
  // The run stops when the program has been left alone for the idle limit.
  auto stillTitle = runRastelo(shippedDisk(), "\"c\"", 7.8);
  EXPECT_EQ(stillTitle.text(20, 38, 7), "Norvale");
  auto menu = runRastelo(shippedDisk(), "\"c\"", 8.3);
  EXPECT_EQ(menu.text(1, 15, 19), " SOCIETA' SPORTIVE ");
  EXPECT_TRUE(menu.stoppedWaiting);
}

TEST(TitleScreen, AKeyEndsThePauseAndIsTaken) {
  // Half a second of idling cannot outlast the pause, so only the x can have brought up the menu.
  // The first item stays selected because that key is used up by the pause.
  auto r = runRastelo(shippedDisk(), "\"c\" \"x\"", 0.5);
  EXPECT_EQ(r.text(1, 15, 19), " SOCIETA' SPORTIVE ");
  EXPECT_EQ(selectedItem(r), 1);
}

TEST(TitleScreen, ThePauseCountsAcrossMidnight) {
  // The clock starts at 23:59:57, so the pause runs out about 00:00:05. Elapsed time taken as a
  // plain difference in time of day would go negative at midnight.
  auto early = runRastelo(shippedDisk(), "\"c\"", 7.8, 86400 - 3);
  EXPECT_EQ(early.text(20, 38, 7), "Norvale");
  auto menu = runRastelo(shippedDisk(), "\"c\"", 8.3, 86400 - 3);
  EXPECT_EQ(menu.text(1, 15, 19), " SOCIETA' SPORTIVE ");
}

TEST(ShippedDisk, TheBuiltDiskFolderHoldsArchivesThatPass) {
  auto disk = pc::testing::freshDisk();
  for (ArchiveId id : kAllFiles) {
    const std::string name = archiveLayout(id).fileName;
    // An assertion, not an expectation: copy_file would throw on a missing source, while this ends
    // the test with the file's name.
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(RASTELO_BUILT_DISK) / name)) << name;
    std::filesystem::copy_file(std::filesystem::path(RASTELO_BUILT_DISK) / name, disk / name);
  }
  EXPECT_EQ((runRastelo(disk, "")).text(1, 1, 74), kQuestion);
}

}  // namespace
