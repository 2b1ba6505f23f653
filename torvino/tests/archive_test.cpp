// The "Archivio" commands through the menus, and the file they write read back from its byte
// table by a parser of the test's own.
#include <gtest/gtest.h>

#include "torvino/tests/league_fixtures.hpp"
#include "torvino/tests/torvino_run.hpp"

namespace {

using pc::testing::zeroBased;
using torvino_run::menu;
using torvino_run::run;

// The archive file as its byte table describes it.
struct ParsedArchive {
  // Stored low byte first, ahead of the league block.
  uint16_t colourWord = 0;
  int teamCount = 0;
  // Bytes 1 to 3 of the block; a new league has 1 in each.
  int reserved[3] = {};
  std::vector<std::string> names;  // 38 names of 18 bytes
  // The byte right after each name, zero in a new league.
  std::vector<int> nameEnds;
  int standingsPage = 0, standingsUpTo = 0, currentMatchday = 0;
  // Kept raw; slot() picks the single matches out of it.
  std::string matchBytes;  // 38 x 76
  std::string tail;        // the 9 reserved bytes
};

// Offsets are written out here instead of being taken from the program's own structs, so a change
// of layout there shows up as a failure.
ParsedArchive parse(const std::string& file) {
  EXPECT_EQ(file.size(), 4502u);
  ParsedArchive p;
  // ASSERT_EQ can't be used in a function that returns a value, so a wrong size is noted above and
  // parsing stops here, before any offset could run past the end.
  if (file.size() != 4502) return p;
  auto byte = [&](size_t at) { return static_cast<uint8_t>(file[at]); };
  p.colourWord = static_cast<uint16_t>(byte(0) | byte(1) << 8);
  // The offsets below count from the start of the block, which follows the two-byte colour word.
  const size_t block = 2;
  p.teamCount = byte(block);
  for (int i = 0; i < 3; ++i) p.reserved[i] = byte(block + 1 + static_cast<size_t>(i));
  // Records are 42 bytes, so 38 of them from offset 4 end at 1600, where standingsPage begins.
  for (size_t t = 0; t < 38; ++t) {
    p.names.push_back(file.substr(block + 4 + 42 * t, 18));
    p.nameEnds.push_back(byte(block + 4 + 42 * t + 18));
  }
  p.standingsPage = byte(block + 1600);
  p.standingsUpTo = byte(block + 1601);
  p.currentMatchday = byte(block + 1602);
  // 2888 bytes from 1603, which end at 4491 where the tail starts.
  p.matchBytes = file.substr(block + 1603, size_t{38} * 76);
  p.tail = file.substr(block + 4491, 9);
  return p;
}

// Match slot i of matchday m: home, away, home goals byte, away goals byte.
std::array<int, 4> slot(const ParsedArchive& p, int m, int i) {
  // Matchdays count from 1 and slots from 0: matchday 2, slot 1 starts at byte 80.
  size_t at = 76 * static_cast<size_t>(m - 1) + 4 * static_cast<size_t>(i);
  return {static_cast<uint8_t>(p.matchBytes[at]), static_cast<uint8_t>(p.matchBytes[at + 1]),
          static_cast<uint8_t>(p.matchBytes[at + 2]), static_cast<uint8_t>(p.matchBytes[at + 3])};
}

// The keys follow the order of the screens: the name prompt, the team fields up to ESC, then the
// fixtures up to ESC. The two key arguments are scripts and bring their own quotes, while the name
// is quoted here.
std::string newLeagueKeys(const std::string& name, const std::string& teamKeys, const std::string& fixtureKeys) {
  return menu("A") + "\"n\" Enter \"" + name + "\" Enter " + teamKeys + " Esc " + fixtureKeys + " Esc ";
}

TEST(Archive, NewLeagueIsSavedUnderTheFirstWordOfItsName) {
  auto disk = pc::testing::freshDisk();
  auto r = run(newLeagueKeys("Serie A 1989", "\"Roma\" Down \"Inter\"", "Enter Enter"), disk);
  // Nothing is stored under the full name, blanks and all.
  EXPECT_EQ(r.file("Serie A 1989"), "");
  ParsedArchive p = parse(r.file("Serie"));
  EXPECT_EQ(p.colourWord, 1);
  EXPECT_EQ(p.teamCount, 2);
  EXPECT_EQ((std::vector<int>{p.reserved[0], p.reserved[1], p.reserved[2]}), (std::vector<int>{1, 1, 1}));
  // Typed as Roma and then Inter, so this order shows that the names were sorted before saving.
  EXPECT_EQ(p.names[0], "Inter             ");
  EXPECT_EQ(p.names[1], "Roma              ");
  for (int t = 2; t < 38; ++t) EXPECT_EQ(p.names[static_cast<size_t>(t)], std::string(18, ' ')) << t;
  for (int end : p.nameEnds) EXPECT_EQ(end, 0);
  EXPECT_EQ(p.standingsPage, 0);
  EXPECT_EQ(p.standingsUpTo, 0);
  EXPECT_EQ(p.currentMatchday, 1);
  // Teams are numbered from 1 in sorted order, and a goals byte of 0 means that no score has been
  // entered.
  EXPECT_EQ(slot(p, 1, 0), (std::array<int, 4>{1, 2, 0, 0}));
  // The first four bytes are the slot just checked; every other match byte must still be zero.
  EXPECT_EQ(p.matchBytes.substr(4), std::string(38 * 76 - 4, '\0'));
  EXPECT_EQ(p.tail, std::string(9, '\0'));
  // the title screen is back and the league's menus are offered
  EXPECT_EQ(zeroBased(r).bytes(20, 61, 12), "Versione 1.0");
  // An open league gives "Visualizza" its "Giornate" entry, which is how the tests tell that one
  // is open.
  auto open = run(newLeagueKeys("Lega", "\"Roma\"", "") + menu("V"), pc::testing::freshDisk());
  EXPECT_EQ(zeroBased(open).bytes(2, 13, 10), "Giornate  ");
}

// The prompt lets this name in because its first six characters aren't all blank. The failure
// comes at the save, where the text up to the first blank gives no usable file name.
TEST(Archive, ANameStartingWithBlanksCannotBeSaved) {
  auto disk = pc::testing::freshDisk();
  auto r = run(newLeagueKeys("  abc", "\"Roma\"", ""), disk);
  // The run ends with the program waiting for a key at its message.
  EXPECT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(zeroBased(r).bytes(10, 22, 35), "Non e' stato possibile salvare     ");
  EXPECT_EQ(zeroBased(r).bytes(11, 22, 10), "l'archivio");
  EXPECT_EQ(pc::Disk(disk).list(), std::vector<std::string>{});
}

TEST(Archive, LeagueNamesAreDosNames) {
  // device names, wildcards and characters DOS refuses are no file
  for (const char* name : {"CON", "prn", "NUL.DAT", "a*b", "a?b", "a<b"}) {
    SCOPED_TRACE(name);
    auto disk = pc::testing::freshDisk();
    auto r = run(newLeagueKeys(name, "\"Roma\"", ""), disk);
    EXPECT_EQ(zeroBased(r).bytes(10, 22, 30), "Non e' stato possibile salvare");
    // Looks at the real directory, so a stray file that the emulated disk wouldn't list is noticed
    // too.
    EXPECT_TRUE(std::filesystem::is_empty(disk));
  }
  // a long name is cut to eight characters, and a trailing dot names the file without one
  auto disk = pc::testing::freshDisk();
  // There is no blank in this name, so the whole of it is the file name before the cut to eight.
  auto saved = run(newLeagueKeys("Campionatoitaliano", "\"Roma\"", ""), disk);
  EXPECT_EQ(saved.file("Campiona").size(), 4502u);
  EXPECT_EQ(pc::Disk(disk).list(), std::vector<std::string>{"Campiona"});
  // Typed in lower case and with a trailing dot, it must still find "Campiona".
  auto opened = run(menu("A") + "\"a\" Enter \"campiona.\" Enter" + menu("V"), disk);
  EXPECT_EQ(zeroBased(opened).bytes(2, 13, 10), "Giornate  ");
}

// A new league whose first save failed has to count as unsaved although no result was changed, or
// closing it would lose the teams.
TEST(Archive, ANewLeagueTheDiskRefusedIsSavedOnClose) {
  auto disk = pc::testing::freshDisk();
  auto refused = run("protect " + newLeagueKeys("Lega", "\"Roma\"", ""), disk);
  EXPECT_EQ(zeroBased(refused).bytes(10, 22, 30), "Non e' stato possibile salvare");
  auto later =
      run("protect " + newLeagueKeys("Lega", "\"Roma\"", "") + "wait:0.01 Enter unprotect" + menu("A") + "\"c\" Enter", disk);
  EXPECT_EQ(parse(later.file("Lega")).names[0], "Roma              ");
}

TEST(Archive, NamePromptRefusals) {
  auto before = run("");
  // One way out is ESC, the other a name with six leading blanks, which is refused in spite of the
  // x after them.
  for (const char* keys : {"Esc", "\"      x\" Enter"}) {
    auto r = run(menu("A") + "\"n\" Enter " + keys + menu("V"));
    EXPECT_EQ(zeroBased(r).bytes(1, 11, 14), zeroBased(before).bytes(1, 11, 14)) << keys;  // no league: no pull-down
  }
  // The prompt must still be up after F1, and a patch of screen above it must match the start
  // screen, so no help window was drawn.
  auto prompt = run(menu("A") + "\"a\" Enter F1");
  EXPECT_EQ(zeroBased(prompt).bytes(10, 5, 21), "  Nome del campionato");
  EXPECT_EQ(zeroBased(prompt).bytes(2, 31, 6), zeroBased(before).bytes(2, 31, 6));  // F1 does nothing here
}

TEST(Archive, OpenMissingFileSaysSo) {
  auto r = run(menu("A") + "\"a\" Enter \"nessuno\" Enter");
  EXPECT_EQ(zeroBased(r).bytes(10, 22, 34), "Non ho trovato il file specificato");
  // Enter dismisses the message before "Stampa" is opened. The place where its pull-down would
  // hang must look as it does at the start.
  auto after = run(menu("A") + "\"a\" Enter \"nessuno\" Enter wait:0.01 Enter" + menu("S"));
  EXPECT_EQ(zeroBased(after).attribute(0, 37), 0x4F);                                 // "Stampa" shown...
  EXPECT_EQ(zeroBased(after).bytes(1, 35, 14), zeroBased(run("")).bytes(1, 35, 14));  // still no league
}

// The file holds colour word 2 while the program starts in colour, so the attributes can change
// only if the word is read and applied.
TEST(Archive, OpeningAMonochromeArchiveSwitchesTheColours) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "MONO", league_fixtures::leagueOf({"Alfa", "Beta"}), 2);
  auto r = run(menu("A") + "\"a\" Enter \"mono\" Enter", disk);
  EXPECT_EQ(zeroBased(r).attribute(0, 3), 0x70);
  EXPECT_EQ(zeroBased(r).attribute(12, 0), 0x07);
  EXPECT_EQ(zeroBased(r).bytes(20, 61, 12), "Versione 1.0");
  auto ticked = run(menu("A") + "\"a\" Enter \"mono\" Enter" + menu("C"), disk);
  // Byte FB is the root sign in code page 437, used as the tick. The escape ends there because N
  // is not a hex digit.
  EXPECT_EQ(zeroBased(ticked).bytes(3, 44, 4), "\xFBNo ");
  // saved again it keeps the set it was opened in
  auto saved = run(menu("A") + "\"a\" Enter \"mono\" Enter" + menu("A") + "\"s\" Enter", disk);
  EXPECT_EQ(parse(saved.file("MONO")).colourWord, 2);
}

// Saving right after opening shows what was loaded: missing bytes come back as zeros and surplus
// ones are dropped.
TEST(Archive, ShortAndLongFilesLoadWhatTheyHave) {
  auto disk = pc::testing::freshDisk();
  torvino::LeagueArchive league = league_fixtures::leagueOf({"Alfa", "Beta"});
  std::string bytes = torvino::encodeArchive(1, league);
  // 48 bytes: the colour word, the four bytes before the teams and one team record.
  pc::Disk(disk).writeFile("CORTO", bytes.substr(0, 2 + 4 + 42));  // only the first team
  pc::Disk(disk).writeFile("LUNGO", bytes + std::string(100, 'x'));
  auto shortRun = run(menu("A") + "\"a\" Enter \"corto\" Enter" + menu("A") + "\"s\" Enter", disk);
  ParsedArchive p = parse(shortRun.file("CORTO"));
  // The count comes from the part that is there, so it still says 2 although the second team's
  // name is all zeros, not blanks.
  EXPECT_EQ(p.teamCount, 2);
  EXPECT_EQ(p.names[0], "Alfa              ");
  EXPECT_EQ(p.names[1], std::string(18, '\0'));
  // Zero, not the 1 of a new league: a short file isn't filled up with a new league's values.
  EXPECT_EQ(p.currentMatchday, 0);
  auto longRun = run(menu("A") + "\"a\" Enter \"lungo\" Enter" + menu("A") + "\"s\" Enter", disk);
  // The 100 extra bytes are gone and everything before them is unchanged.
  EXPECT_EQ(longRun.file("LUNGO"), bytes);
}

TEST(Archive, SaveAsRefusedKeepsTheOldName) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Vecchia", league_fixtures::leagueOf({"Alfa"}));
  std::string open = menu("A") + "\"a\" Enter \"Vecchia\" Enter";
  // ESC at the new name must leave the old one in place, so the plain save that follows writes
  // "Vecchia" and no second file appears.
  auto refused = run(open + menu("A") + "\"s\" \"s\" Enter Esc" + menu("A") + "\"s\" Enter", disk);
  EXPECT_EQ(pc::Disk(disk).list(), std::vector<std::string>{"Vecchia"});
  // Saving under a new name writes a second file with the same bytes and leaves the first where it
  // was.
  auto renamed = run(open + menu("A") + "\"s\" \"s\" Enter \"Nuova lega\" Enter", disk);
  EXPECT_EQ(renamed.file("Nuova").size(), 4502u);
  EXPECT_EQ(renamed.file("Nuova"), renamed.file("Vecchia"));
  EXPECT_EQ(pc::Disk(disk).list(), (std::vector<std::string>{"Nuova", "Vecchia"}));
}

TEST(Archive, SaveWithNoLeagueDoesNothing) {
  auto before = run("");
  // The first script is the plain save, the second the save under another name. Neither may change
  // the screen or the disk.
  for (const char* item : {"\"s\"", "\"s\" \"s\""}) {
    auto disk = pc::testing::freshDisk();
    auto r = run(menu("A") + item + " Enter", disk);
    EXPECT_EQ(r.screen(), before.screen());
    EXPECT_TRUE(pc::Disk(disk).list().empty());
  }
}

// Opens "Lega", types 3 - 1 as the result of its first match, then does `then`.
pc::testing::RunResult afterResult(const std::filesystem::path& disk, const std::string& then) {
  // The trailing ESC ends the result entry, so `then` starts with the matchday view still on
  // screen.
  return run(menu("A") + "\"a\" Enter \"Lega\" Enter" + menu("V") + "\"g\" Enter" + menu("G") +
                 "\"m\" Enter \"3\" Enter \"1\" Esc " + then,
             disk);
}

TEST(Archive, ResultsAreSavedOnCloseAndOnFine) {
  torvino::LeagueArchive league = league_fixtures::leagueOf({"Alfa", "Beta"});
  // The fixture is there but has no score yet, so the goals read back later can come only from the
  // typed keys.
  league.matchday(1).slots[0] = {1, 2, 0, 0};
  for (const char* leaving : {"\"c\" Enter", "\"f\" Enter"}) {
    auto disk = pc::testing::freshDisk();
    torvino_run::writeLeague(disk, "Lega", league);
    auto r = afterResult(disk, menu("A") + leaving);
    ParsedArchive p = parse(r.file("Lega"));
    // Each goals byte is one more than the goals typed: 3 - 1 is stored as 4 and 2, which leaves 0
    // to mean no score.
    EXPECT_EQ(slot(p, 1, 0), (std::array<int, 4>{1, 2, 4, 2})) << leaving;
    EXPECT_EQ(p.names[0].substr(0, 4), "Alfa");
  }
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", league);
  auto fine = afterResult(disk, menu("A") + "\"f\" Enter");
  // The program ended by itself with status 0; it was not stopped while waiting for a key.
  EXPECT_EQ(fine.status, 0);
  EXPECT_FALSE(fine.stoppedWaiting);
  EXPECT_EQ(zeroBased(fine).attribute(12, 40), 0x02);
  // The top row must be blank, so the menu bar is gone from the screen at exit.
  EXPECT_EQ(zeroBased(fine).bytes(0, 0, 80), std::string(80, ' '));
}

TEST(Archive, ClosingWithoutChangesWritesNothing) {
  auto disk = pc::testing::freshDisk();
  torvino::LeagueArchive league = league_fixtures::leagueOf({"Alfa"});
  torvino_run::writeLeague(disk, "Lega", league, 7);  // a save would write 1
  // Showing the table works out the standings again, and that must not count as a change to be
  // saved.
  auto r = run(menu("A") + "\"a\" Enter \"Lega\" Enter" + menu("V") + "\"c\" Enter" + menu("A") + "\"c\" Enter", disk);
  EXPECT_EQ(parse(r.file("Lega")).colourWord, 7);
  // the table view was on screen: the title screen is back, and the menus are those without a league
  EXPECT_EQ(zeroBased(r).bytes(20, 61, 12), "Versione 1.0");
  EXPECT_EQ(zeroBased(r).bytes(0, 25, 10), "Classifica");
}

// A refused save at closing must not throw the league away: the typed result has to be still in
// memory for a second try.
TEST(Archive, UnsavedResultsKeepTheLeagueOpenWhenTheDiskRefuses) {
  auto disk = pc::testing::freshDisk();
  torvino::LeagueArchive league = league_fixtures::leagueOf({"Alfa", "Beta"});
  league.matchday(1).slots[0] = {1, 2, 0, 0};
  torvino_run::writeLeague(disk, "Lega", league);
  auto refused = afterResult(disk, "protect" + menu("A") + "\"c\" Enter");
  EXPECT_EQ(zeroBased(refused).bytes(10, 22, 30), "Non e' stato possibile salvare");
  // once the disk takes it, closing saves the results
  auto later = afterResult(disk, "protect" + menu("A") + "\"c\" Enter wait:0.01 Enter unprotect" + menu("A") + "\"c\" Enter");
  EXPECT_EQ(slot(parse(later.file("Lega")), 1, 0), (std::array<int, 4>{1, 2, 4, 2}));
}

// When the save fails the command is dropped and control must go back to the view, with its keys
// and help still working. Each of the two views is tried with each of the four commands that would
// leave the league.
TEST(Archive, AViewStaysLiveWhenLeavingItCannotSaveTheResults) {
  torvino::LeagueArchive league = league_fixtures::leagueOf({"Alfa", "Beta"});
  league.matchday(1).slots[0] = {1, 2, 0, 0};
  struct View {
    std::string name;
    std::string show;   // how the view is reached once the result is in
    std::string probe;  // a key only the live view answers
  };
  // The matchday view is already up after the result is typed, so it needs no keys to reach it.
  const View views[] = {{"matchday", "", "PgUp"}, {"table", menu("V") + "\"c\" Enter ", "F1"}};
  for (const auto& view : views) {
    for (const char* command : {"n", "a", "c", "f"}) {
      SCOPED_TRACE(view.name + " " + command);
      auto disk = pc::testing::freshDisk();
      torvino_run::writeLeague(disk, "Lega", league);
      // The probe key comes after the message is dismissed, so just a view that is running again
      // can answer it.
      auto r = afterResult(disk, view.show + "protect" + menu("A") + "\"" + command + "\" Enter wait:0.01 Enter " + view.probe);
      EXPECT_EQ(r.status, 3);  // still running, waiting for a key
      if (view.name == "matchday") {
        EXPECT_EQ(zeroBased(r).bytes(0, 25, 10), " Giornate ");
        EXPECT_EQ(zeroBased(r).bytes(2, 36, 2), " 2");  // PgUp went on to the next matchday
      } else {
        EXPECT_EQ(zeroBased(r).bytes(0, 25, 10), "Classifica");
        EXPECT_NE(r.screen().find("AIUTO CLASSIFICA"), std::string::npos);
      }
      // the league is still open and its results are saved once the disk takes them
      auto later = afterResult(disk, view.show + "protect" + menu("A") + "\"" + command + "\" Enter wait:0.01 Enter unprotect" +
                                         menu("A") + "\"f\" Enter");
      EXPECT_EQ(later.status, 0);
      EXPECT_EQ(slot(parse(later.file("Lega")), 1, 0), (std::array<int, 4>{1, 2, 4, 2}));
    }
  }
}

}  // namespace
