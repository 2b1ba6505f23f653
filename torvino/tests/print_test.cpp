// The "Stampa" dialogs: ranges, buttons, the paper prompt, ESC, and the bytes the printer gets.
#include <gtest/gtest.h>

#include "pc/machine/cp437.hpp"
#include "torvino/league/league_print.hpp"
#include "torvino/tests/league_fixtures.hpp"
#include "torvino/tests/torvino_run.hpp"

namespace {

using pc::testing::zeroBased;
using torvino_run::menu;
using torvino_run::run;

// The league is stored as "Lega", the name that kOpen types. Changing one without the other leaves
// the tests with no league to open.
std::filesystem::path diskWith(const torvino::LeagueArchive& league) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", league);
  return disk;
}

// Team numbers count from 1 and 0 means no team; goals are stored plus one, so 2-1 is kept as 3
// and 2, and a stored 0 is a result not entered. Slot 1 therefore prints Gamma with no opponent,
// score or sign.
torvino::LeagueArchive smallLeague() {
  auto league = league_fixtures::leagueOf({"Alfa", "Beta", "Gamma"});
  league_fixtures::play(league, 3, 0, 1, 2, 2, 1);
  league.matchday(3).slots[1] = {3, 0, 0, 0};  // a home side alone
  return league;
}

// Run alone, these keys also give the reference screen that must reappear once a dialog is closed.
const std::string kOpen = menu("A") + "\"a\" Enter \"Lega\" Enter";
// The dialog opens with "Dalla" focused, so dialogKeys starts with the first matchday. An empty
// string leaves the dialog open for the layout checks.
std::string matchdays(const std::string& dialogKeys) { return kOpen + menu("S") + "\"g\" Enter " + dialogKeys; }

// Lines of code page 437 text, each ended by LF CR.
std::string lines(std::initializer_list<const char*> utf8Lines) {
  std::string out;
  for (const char* line : utf8Lines) out += pc::utf8ToCp437(line) + "\n\r";
  return out;
}

// Each Enter moves on from a number field, the second one to OK, where Space confirms. The "x"
// then answers the paper prompt, and without it nothing would be printed.
TEST(MatchdayPrint, FromThreeToThree) {
  auto r = run(matchdays("\"3\" Enter \"3\" Enter Space wait:0.01 \"x\""), diskWith(smallLeague()));
  std::string expected = "\n\r" +
                         lines({"╔═════════════════════════════════════════════════════════╗",
                                "║               G i o r n a t a   n.  3                   ║",
                                "╠════════════════════╤════════════════════╤═════════╤═════╣",
                                "║ Alfa               │ Beta               │  2 -  1 │  1  ║",
                                "║ Gamma              │                    │    -    │     ║",
                                "╚════════════════════╧════════════════════╧═════════╧═════╝"}) +
                         "\n\r\n\r";
  EXPECT_EQ(r.printer, expected);
  // the screen under the dialog is back
  EXPECT_EQ(r.screen(), run(kOpen, diskWith(smallLeague())).screen());
}

TEST(MatchdayPrint, RangesThatPrintLittleOrNothing) {
  auto disk = diskWith(smallLeague());
  // Both numbers are valid but the range is empty, so the paper prompt still comes and the printer
  // gets only the opening line end.
  EXPECT_EQ(run(matchdays("\"5\" Enter \"2\" Enter Space wait:0.01 \"x\""), disk).printer, "\n\r");
  auto before = run(kOpen, disk);
  // These scripts have no key for the paper prompt: had the dialog accepted the range, the prompt
  // would still be on the screen and the comparison would fail. They cover numbers outside 1 to
  // 38, empty fields, Annulla, and Esc both in a field and on a button.
  for (const char* keys : {"\"0\" Enter \"3\" Enter Space", "\"3\" Enter \"39\" Enter Space", "Enter Enter Space",
                           "\"3\" Enter \"3\" Enter Right Space", "\"3\" Esc", "\"3\" Enter \"3\" Enter Up Esc"}) {
    auto r = run(matchdays(keys), disk);
    EXPECT_EQ(r.printer, "") << keys;
    EXPECT_EQ(r.screen(), before.screen()) << keys;
  }
}

TEST(MatchdayPrint, DialogAndItsFocus) {
  auto disk = diskWith(smallLeague());
  auto r = run(matchdays(""), disk);
  EXPECT_EQ(zeroBased(r).text(7, 26, 28), "╔═══╡ Stampa giornate ╞════╗");
  EXPECT_EQ(zeroBased(r).bytes(8, 31, 17), "Dalla        Alla");
  EXPECT_EQ(zeroBased(r).bytes(12, 32, 17), " OK       Annulla");
  // Byte 0x18 is the up arrow in code page 437. It stands in column 33, under the O of " OK",
  // which starts at column 32.
  EXPECT_EQ(zeroBased(r).bytes(13, 33, 1), "\x18");
  EXPECT_EQ(zeroBased(r).bytes(14, 28, 24), "Spazio=conferma opzione.");
  // The focused button has the two halves of the attribute exchanged, 0x71 against 0x17, so the
  // focus shows as reversed colours.
  constexpr uint8_t kText = 0x71, kFocused = 0x17;
  auto onOk = run(matchdays("\"1\" Enter \"2\" Enter"), disk);
  EXPECT_EQ(zeroBased(onOk).attribute(12, 32), kFocused);
  EXPECT_EQ(zeroBased(onOk).attribute(12, 41), kText);
  auto backwards = run(matchdays("Up"), disk);  // from the first field round to Annulla
  EXPECT_EQ(zeroBased(backwards).attribute(12, 41), kFocused);
  EXPECT_EQ(zeroBased(backwards).attribute(12, 32), kText);
  // any other key on a button goes back to "Dalla"
  auto other = run(matchdays("\"1\" Enter \"3\" Enter wait:0.01 \"z\" \"2\" Enter Enter Space wait:0.01 \"x\""), disk);
  EXPECT_NE(other.printer.find(pc::utf8ToCp437("n.  3")), std::string::npos);
  EXPECT_NE(other.printer.find(pc::utf8ToCp437("n.  2")), std::string::npos);
  EXPECT_EQ(other.printer.find(pc::utf8ToCp437("n.  1")), std::string::npos);
}

TEST(MatchdayPrint, PaperPromptThenEscInterrupts) {
  auto disk = diskWith(smallLeague());
  auto prompt = run(matchdays("\"3\" Enter \"3\" Enter Space"), disk);
  EXPECT_EQ(zeroBased(prompt).bytes(10, 30, 19), "Posiziona il foglio");
  EXPECT_EQ(zeroBased(prompt).bytes(11, 32, 15), "al taglio carta");
  // ESC at the paper prompt only starts the print
  auto escStarts = run(matchdays("\"3\" Enter \"3\" Enter Space wait:0.01 Esc"), disk);
  EXPECT_EQ(escStarts.printer, torvino::printoutBytes(torvino::matchdayPrintout(smallLeague(), 3, 3)));
  // Here the Esc comes after the key that starts the print, so it is found at the first check,
  // before slot 0.
  auto stopped = run(matchdays("\"3\" Enter \"3\" Enter Space wait:0.01 \"x\" Esc"), disk);
  EXPECT_EQ(zeroBased(stopped).bytes(10, 31, 18), "STAMPA INTERROTTA!");
  EXPECT_EQ(zeroBased(stopped).bytes(12, 33, 14), "Premi un tasto");
  std::string head = torvino::printoutBytes(torvino::matchdayPrintout(smallLeague(), 3, 3));
  // A prefix comparison would also pass for an empty output. The count below settles the length:
  // one opening line end and three heading lines make 4.
  EXPECT_EQ(stopped.printer, head.substr(0, stopped.printer.size()));
  EXPECT_EQ(std::count(stopped.printer.begin(), stopped.printer.end(), '\n'), 4);  // LF CR and the box's head
}

// The place of printer-off in the script decides the case. Before the menu keys it stops the very
// first byte; after the "x" the heading has already gone out when the next check finds the printer
// off.
TEST(Print, APrinterNotReadyIsShownAndWaitsForAKey) {
  // from the start (nothing printed) or from the first ESC check on (the head printed)
  const std::string matchday = menu("S") + "\"g\" Enter \"3\" Enter \"3\" Enter Space wait:0.01 ";
  const std::string table = menu("S") + "\"c\" Enter wait:0.01 ";
  struct Case {
    std::string keys;
    bool somePrinted;
  };
  const Case cases[] = {{"printer-off " + matchday + "\"x\"", false},
                        {matchday + "\"x\" printer-off", true},
                        {"printer-off " + table + "\"x\"", false},
                        {table + "\"x\" printer-off", true}};
  auto disk = diskWith(smallLeague());
  auto before = run(kOpen, disk);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = run(kOpen + " " + c.keys, disk);
    EXPECT_TRUE(r.stoppedWaiting);
    EXPECT_EQ(zeroBased(r).bytes(10, 22, 20), "STAMPANTE NON PRONTA");
    EXPECT_EQ(zeroBased(r).bytes(12, 22, 29), "Premi un tasto per continuare");
    EXPECT_EQ(r.sounds.size(), 3u);
    EXPECT_EQ(r.printer.empty(), !c.somePrinted);
    // The added Enter dismisses the message, and the screen must then be as it was before the
    // dialog opened, with no trace of the box.
    auto after = run(kOpen + " " + c.keys + " wait:0.01 Enter", disk);
    EXPECT_EQ(after.screen(), before.screen());
  }
}

TEST(TablePrint, UpToMatchdaySevenAndTwentyTeamsInOneTable) {
  std::vector<std::string> names;
  names.reserve(20);
  for (int i = 0; i < 20; ++i) names.push_back("Squadra " + std::to_string(i + 1));
  auto league = league_fixtures::leagueOf(names);
  // The heading comes from these two stored fields, not from any key typed in the dialog, so they
  // must be set before the league is written to the disk.
  league.standingsUpTo = 1;
  league.currentMatchday = 7;
  auto r = run(kOpen + menu("S") + "\"c\" Enter wait:0.01 \"x\"", diskWith(league));
  EXPECT_NE(r.printer.find(pc::utf8ToCp437("║    │ alla giornata n.7  │Punti├")), std::string::npos);
  // One opening line end, five heading lines, twenty rows and the bottom line make 27. Unlike a
  // matchday box, the table has no empty lines after it.
  EXPECT_EQ(std::count(r.printer.begin(), r.printer.end(), '\n'), 1 + 5 + 20 + 1);
  EXPECT_NE(r.printer.find(pc::utf8ToCp437("║ 20 │ ")), std::string::npos);
  EXPECT_EQ(r.printer.substr(r.printer.size() - 2), "\n\r");
  // The program printed a league read back from the disk, while this one never left memory, so
  // equal bytes also show that the fields the table uses survive the file.
  EXPECT_EQ(r.printer, torvino::printoutBytes(torvino::tablePrintout(league)));
}

TEST(TablePrint, PromptAndEsc) {
  auto disk = diskWith(smallLeague());
  auto prompt = run(kOpen + menu("S") + "\"c\" Enter", disk);
  EXPECT_EQ(zeroBased(prompt).text(9, 26, 28), "╔══╡ Stampa classifica ╞═══╗");
  EXPECT_EQ(zeroBased(prompt).bytes(12, 29, 21), "quindi premi un tasto");
  auto stopped = run(kOpen + menu("S") + "\"c\" Enter wait:0.01 \"x\" Esc", disk);
  // This message is one row lower than in the matchday dialog and says "Premere" where that one
  // says "Premi", so the two checks cannot share their expected text.
  EXPECT_EQ(zeroBased(stopped).bytes(11, 31, 18), "STAMPA INTERROTTA!");
  EXPECT_EQ(zeroBased(stopped).bytes(12, 32, 16), "Premere un tasto");
  // The first check comes before the first team, so the opening line end and the five heading
  // lines are all that was sent.
  EXPECT_EQ(std::count(stopped.printer.begin(), stopped.printer.end(), '\n'), 6);  // no team row, no bottom line
}

}  // namespace
