// Team entry, fixture entry, the matchday view with its results, and the table view.
#include <gtest/gtest.h>

#include "torvino/tests/league_fixtures.hpp"
#include "torvino/tests/torvino_run.hpp"

namespace {

using pc::testing::zeroBased;
using torvino_run::menu;
using torvino_run::run;

// Text attributes with the background in the high digit and the foreground in the low one. In
// fixture entry the team list uses the first for placed teams, the second for free ones and the
// third for the team on offer.
constexpr uint8_t kMain = 0x17, kBright = 0x1F, kReverse = 0x71;

// Reads a league back from the file the run left on its disk, so the keys must go as far as a step
// that writes it, such as ESC out of fixture entry or closing the league. A wrong size is
// reported, but decoding still goes ahead.
torvino::LeagueArchive saved(const pc::testing::RunResult& r, const std::string& name) {
  std::string bytes = r.file(name);
  EXPECT_EQ(bytes.size(), torvino::archiveFileSize) << name;
  return torvino::decodeArchive(bytes).league;
}

// Keys that make a league called "Lega" and go through team entry into fixture entry. teamKeys
// must end with Esc, or the fixture keys would land in a name field. The default leaves fixture
// entry at once.
std::string newLeague(const std::string& teamKeys, const std::string& fixtureKeys = "Esc") {
  return menu("A") + "\"n\" Enter \"Lega\" Enter " + teamKeys + " " + fixtureKeys + " ";
}

// Typed out of order on purpose: sorting makes Delta 3, Epsilon 4 and Gamma 5, and these are the
// numbers the slots hold.
std::string sixTeams() { return "\"Alfa\" Down \"Beta\" Down \"Gamma\" Down \"Delta\" Down \"Epsilon\" Down \"Zeta\" Esc"; }

// t counts from 0, one less than the team number in a slot. The length is given because the name
// is a field of 18 characters padded with blanks.
std::string name(const torvino::LeagueArchive& league, int t) {
  return std::string(league.teams[static_cast<size_t>(t)].name, 18);
}

TEST(TeamEntry, NamesInAnyFieldsGiveASortedTableWithoutGaps) {
  // fields 0, 5 and 9; ESC in field 9 keeps what it holds
  auto r = run(newLeague("\"Zeta\" Down Down Down Down Down \"alfa\" Down Down Down Down \"Beta\" Esc"));
  auto league = saved(r, "Lega");
  // "alfa" comes first although a lower-case letter has a higher byte value than 'B' or 'Z'.
  EXPECT_EQ(league.teamCount, 3);
  EXPECT_EQ(name(league, 0), "alfa              ");
  EXPECT_EQ(name(league, 1), "Beta              ");
  EXPECT_EQ(name(league, 2), "Zeta              ");
  EXPECT_EQ(name(league, 3), std::string(18, ' '));
}

TEST(TeamEntry, ScreenAndFieldPlaces) {
  // The run ends with the third name still being typed, so the screen shows team entry itself. Up
  // from field 0 wraps to 37, and two Downs lead through 0 to 1.
  auto r = run(menu("A") + "\"n\" Enter \"Lega\" Enter \"Uno\" Up \"Trentotto\" Down Down \"Due\"");
  EXPECT_EQ(zeroBased(r).text(2, 0, 43), "║    S Q U A D R E     I N S E R I T E    ║");
  EXPECT_EQ(zeroBased(r).bytes(4, 2, 3), "Uno");
  // Fields run in pairs across two columns from row 4: field 37 is on row 4 + 37 / 2 = 22 and,
  // being odd, in the column at 23.
  EXPECT_EQ(zeroBased(r).bytes(22, 23, 9), "Trentotto");  // Up from field 0 goes to field 37
  EXPECT_EQ(zeroBased(r).bytes(4, 23, 3), "Due");
  EXPECT_EQ(zeroBased(r).bytes(11, 45, 31), "ESC per terminare l'inserimento");
  auto help = run(menu("A") + "\"n\" Enter \"Lega\" Enter F1");
  EXPECT_EQ(zeroBased(help).bytes(9, 18, 21), "Leggete le istruzioni");
}

TEST(FixtureEntry, ReturnFiveTimesOnAFreshMatchday) {
  // Each RETURN puts the team on offer into the current cell, then moves on to the next cell and
  // the next free team. Cells alternate between home and away, so five of them fill two matches
  // and half of a third.
  auto r = run(newLeague(sixTeams(), "Enter Enter Enter Enter Enter"));
  // teams sorted: Alfa Beta Delta Epsilon Gamma Zeta
  EXPECT_EQ(zeroBased(r).bytes(2, 28, 2), " 1");
  EXPECT_EQ(zeroBased(r).bytes(4, 2, 4), "Alfa");
  EXPECT_EQ(zeroBased(r).bytes(4, 21, 4), "Beta");
  EXPECT_EQ(zeroBased(r).bytes(5, 2, 5), "Delta");
  EXPECT_EQ(zeroBased(r).bytes(5, 21, 7), "Epsilon");
  EXPECT_EQ(zeroBased(r).bytes(6, 2, 5), "Gamma");
  EXPECT_EQ(zeroBased(r).attribute(6, 21), kReverse);  // the next cell
  EXPECT_EQ(zeroBased(r).attribute(4, 40), kMain);     // placed teams on the right
  EXPECT_EQ(zeroBased(r).attribute(6, 59), kReverse);  // Zeta, the one left, highlighted
  auto done = run(newLeague(sixTeams(), "Enter Enter Enter Enter Enter Esc"));
  auto league = saved(done, "Lega");
  // The half-filled third match is stored as it stands, with 0 for the missing away team.
  const auto& day = league.matchday(1).slots;
  EXPECT_EQ(
      (std::vector<int>{day[0].homeTeam, day[0].awayTeam, day[1].homeTeam, day[1].awayTeam, day[2].homeTeam, day[2].awayTeam}),
      (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

TEST(FixtureEntry, ReturnOnAnOccupiedCellSendsItsTeamBack) {
  // Alfa, Beta, Delta in cells 0-2; back up to cell 1 and put Epsilon there
  auto r = run(newLeague(sixTeams(), "Enter Enter Enter Up Up Enter"));
  EXPECT_EQ(zeroBased(r).bytes(4, 21, 7), "Epsilon");
  EXPECT_EQ(zeroBased(r).attribute(4, 59), kBright);   // Beta is free again
  EXPECT_EQ(zeroBased(r).attribute(6, 40), kReverse);  // Gamma, the next free after Epsilon, offered
  // Right steps through the free teams only: from Gamma to Zeta, then past the placed Alfa to
  // Beta.
  auto moved = run(newLeague(sixTeams(), "Enter Enter Enter Up Up Enter Right Right"));
  EXPECT_EQ(zeroBased(moved).attribute(4, 59), kReverse);  // past Zeta round to Beta
  EXPECT_EQ(zeroBased(moved).attribute(6, 40), kBright);
  auto league = saved(run(newLeague(sixTeams(), "Enter Enter Enter Up Up Enter Esc")), "Lega");
  // Only the cell that was overwritten changes. Delta keeps its place as home team of the second
  // match.
  EXPECT_EQ(league.matchday(1).slots[0].awayTeam, 4);
  EXPECT_EQ(league.matchday(1).slots[1].homeTeam, 3);
}

TEST(FixtureEntry, WhenAllArePlacedATeamMovesToTheNewCell) {
  // After two RETURNs no team is free, so the third takes B out of its old cell and no team
  // appears twice on the matchday.
  auto league = saved(run(newLeague("\"A\" Down \"B\" Esc", "Enter Enter Enter Esc")), "Lega");
  // B (the last placed) left cell 1 for cell 2
  const auto& day = league.matchday(1).slots;
  EXPECT_EQ((std::vector<int>{day[0].homeTeam, day[0].awayTeam, day[1].homeTeam}), (std::vector<int>{1, 0, 2}));
}

TEST(FixtureEntry, PagesAcrossTheMatchdaysAndStoresEach) {
  // PgDn goes to the previous matchday and PgUp to the next, so PgDn on matchday 1 wraps to 38.
  auto wrapped = run(newLeague(sixTeams(), "PgDn"));
  EXPECT_EQ(zeroBased(wrapped).bytes(2, 28, 2), "38");
  auto back = run(newLeague(sixTeams(), "PgDn PgUp"));
  EXPECT_EQ(zeroBased(back).bytes(2, 28, 2), " 1");
  // The keys fill a match on 38, pass over 1 and place one team on 2. Alfa is on offer again
  // there, since a team is free or placed separately for each matchday.
  auto league = saved(run(newLeague(sixTeams(), "PgDn Enter Enter PgUp PgUp Enter Esc")), "Lega");
  EXPECT_EQ(league.matchday(38).slots[0].homeTeam, 1);
  EXPECT_EQ(league.matchday(38).slots[0].awayTeam, 2);
  EXPECT_EQ(league.matchday(2).slots[0].homeTeam, 1);
  // Passing over a matchday without RETURN stores nothing in it.
  EXPECT_EQ(league.matchday(1).slots[0].homeTeam, 0);
  auto help = run(newLeague(sixTeams(), "F1"));
  EXPECT_EQ(zeroBased(help).bytes(18, 4, 34), "Usate le frecce verticali per spo-");
  EXPECT_EQ(zeroBased(help).bytes(23, 39, 13), "\xB3 (giornate).");
}

// A league of four with two matches on matchday 1 and one on matchday 2 (first cell empty).
torvino::LeagueArchive fourTeams() {
  // The numbers follow the order given here, so Gamma is 3 and Delta 4, whereas names typed into
  // team entry would be sorted and change places.
  auto league = league_fixtures::leagueOf({"Alfa", "Beta", "Gamma", "Delta"});
  league.matchday(1).slots[0] = {1, 2, 0, 0};
  league.matchday(1).slots[1] = {3, 4, 0, 0};
  league.matchday(2).slots[0] = {0, 3, 0, 0};
  league.matchday(2).slots[1] = {1, 4, 0, 0};
  return league;
}

// Opens the saved league and picks an entry of the view menu: "g" for the matchdays, "c" for the
// table. The argument carries its own quotes because it is part of the key script. A file "Lega"
// must already be on the disk.
std::string openAndView(const std::string& view = "\"g\"") {
  return menu("A") + "\"a\" Enter \"Lega\" Enter" + menu("V") + view + " Enter ";
}

TEST(MatchdayView, ShowsTheMatchdayAndPagesRoundTheSeason) {
  auto disk = pc::testing::freshDisk();
  auto league = fourTeams();
  // play takes the goals as scored, while the line below writes the stored form, in which 1 stands
  // for no goals.
  league_fixtures::play(league, 1, 0, 1, 2, 2, 1);
  league.matchday(1).slots[1].homeGoals = 1;  // home goals only: "1"
  torvino_run::writeLeague(disk, "Lega", league);
  auto r = run(openAndView(), disk);
  EXPECT_EQ(zeroBased(r).bytes(0, 25, 10), " Giornate ");
  EXPECT_EQ(zeroBased(r).bytes(2, 16, 22), "G i o r n a t a   n. 1");
  EXPECT_EQ(zeroBased(r).bytes(4, 2, 4), "Alfa");
  EXPECT_EQ(zeroBased(r).bytes(4, 23, 4), "Beta");
  EXPECT_EQ(zeroBased(r).bytes(4, 44, 12), " 2 -  1 \xB3  1");
  // The stored 1 shows as 0 and the missing away result stays blank, yet the sign is already
  // filled in.
  EXPECT_EQ(zeroBased(r).bytes(5, 44, 12), " 0 -    \xB3  1");
  EXPECT_EQ(zeroBased(r).bytes(6, 44, 12), "   -    \xB3   ");
  EXPECT_EQ(zeroBased(r).bytes(14, 60, 13), "men\x97 GIORNATE");
  auto up = run(openAndView() + "PgDn", disk);
  EXPECT_EQ(zeroBased(up).bytes(2, 36, 2), "38");
  // From 1 back to 38, then forward to 1 and 2, which crosses the end of the season in both
  // directions.
  auto round = run(openAndView() + "PgDn PgUp PgUp", disk);
  EXPECT_EQ(zeroBased(round).bytes(2, 36, 2), " 2");
  EXPECT_EQ(zeroBased(round).bytes(4, 23, 5), "Gamma");
  // the two matchday windows place their boxes differently: "Vai alla.." frame at 40, field at 42
  auto typing = run(openAndView() + menu("G") + "\"v\" Enter \"3\"", disk);
  // The escapes are code page 437 line-drawing characters: the ends of the title, then the small
  // frame around the two-character field.
  EXPECT_EQ(zeroBased(typing).bytes(9, 37, 14), "\xB5 Vai alla.. \xC6");
  EXPECT_EQ(zeroBased(typing).bytes(11, 40, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(zeroBased(typing).bytes(12, 40, 6), "\xB3 3  \xB3");
  // PgUp after the jump shows that paging goes on from the matchday typed: 38 wraps to 1.
  auto jump = run(openAndView() + menu("G") + "\"v\" Enter \"38\" Enter PgUp", disk);
  EXPECT_EQ(zeroBased(jump).bytes(2, 36, 2), " 1");
  // Numbers outside 1 to 38 are refused, and ESC gives up the entry. In each case the view stays
  // on the matchday it had.
  for (const char* refused : {"\"39\" Enter", "\"0\" Enter", "Esc"}) {
    auto same = run(openAndView() + menu("G") + "\"v\" Enter " + refused, disk);
    EXPECT_EQ(zeroBased(same).bytes(2, 36, 2), " 1") << refused;
    // These four cells lie where the window stood, so they must again match the screen on which it
    // was not opened.
    EXPECT_EQ(zeroBased(same).bytes(10, 38, 4), zeroBased(r).bytes(10, 38, 4)) << refused;  // the window is gone
  }
}

TEST(MatchdayView, ModificaTakesTheGoals) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", fourTeams());
  // 3 - 1, then the next match passed with RETURN twice: 0 - 0
  auto r = run(openAndView() + menu("G") + "\"m\" Enter \"3\" Enter \"1\" Enter Enter Enter Esc", disk);
  EXPECT_EQ(zeroBased(r).bytes(4, 44, 12), " 3 -  1 \xB3  1");
  EXPECT_EQ(zeroBased(r).bytes(5, 44, 12), " 0 -  0 \xB3  X");
  // The same keys again, now followed by closing the league, which writes the file that saved
  // reads.
  auto league = saved(
      run(openAndView() + menu("G") + "\"m\" Enter \"3\" Enter \"1\" Enter Enter Enter Esc" + menu("A") + "\"c\" Enter", disk),
      "Lega");
  const auto& day = league.matchday(1).slots;
  // Each value is one more than the goals on the screen: 3 - 1 is stored as 4 and 2, and 0 - 0 as
  // 1 and 1.
  EXPECT_EQ((std::vector<int>{day[0].homeGoals, day[0].awayGoals, day[1].homeGoals, day[1].awayGoals}),
            (std::vector<int>{4, 2, 1, 1}));
  EXPECT_EQ(league.teams[0].points, 2);  // standings recomputed before the save
  // a typed minus sign stores no goals, not a negative count
  auto signed_ = saved(run(openAndView() + menu("G") + "\"m\" Enter \"-5\" Esc" + menu("A") + "\"c\" Enter", disk), "Lega");
  // The 1 stands for a score of 0; a stored 0 would leave the match without a home result. ESC in
  // the field still takes over what was typed.
  EXPECT_EQ(signed_.matchday(1).slots[0].homeGoals, 1);
}

TEST(MatchdayView, ModificaOnAMatchdayWhoseFirstCellIsEmptyEndsAtOnce) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", fourTeams());
  // PgUp leads to matchday 2, where the first match has no home team. Editing stops there instead
  // of going on to the complete match in the second slot.
  auto r = run(openAndView() + "PgUp" + menu("G") + "\"m\" Enter \"7\"", disk);
  EXPECT_EQ(zeroBased(r).bytes(4, 44, 12), "   -    \xB3   ");
  EXPECT_EQ(zeroBased(r).bytes(5, 44, 12), "   -    \xB3   ");
  // at counts rows and columns from 1, so this is the first goal cell, row 4 and column 44 on the
  // other scale.
  EXPECT_FALSE(r.at(5, 45).ch == '7');
}

TEST(MatchdayView, CommandsKeptAndCommandsThatLeave) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", fourTeams());
  // A change of colours redraws the view and keeps the matchday. 0x07 is light grey on black, the
  // monochrome counterpart of the main colour.
  auto colour = run(openAndView() + menu("C") + "\"n\" Enter", disk);
  EXPECT_EQ(zeroBased(colour).bytes(2, 16, 22), "G i o r n a t a   n. 1");
  EXPECT_EQ(zeroBased(colour).attribute(4, 2), 0x07);
  // Choosing the table from inside the matchday view goes straight to it, with no need to leave
  // the view first.
  auto table = run(openAndView() + menu("V") + "\"c\" Enter", disk);
  EXPECT_EQ(zeroBased(table).bytes(0, 25, 10), "Classifica");
  EXPECT_EQ(zeroBased(table).bytes(6, 7, 4), "Alfa");
  auto help = run(openAndView() + "F1", disk);
  EXPECT_EQ(zeroBased(help).bytes(9, 33, 21), "Leggete le istruzioni");
}

TEST(MatchdayView, AfterLeavingItF1IsTheGeneralHelpAgain) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", fourTeams());
  // No file "nessuno" exists on this disk. The attempt to open it still ends the matchday view,
  // and with it the help text that the view had put on F1.
  auto r = run(openAndView() + menu("A") + "\"a\" Enter \"nessuno\" Enter F1", disk);
  EXPECT_NE(zeroBased(r).row(2).find("AIUTO GENERALE"), std::string::npos);
}

torvino::LeagueArchive twentyTeams() {
  std::vector<std::string> names;
  names.reserve(20);
  for (int i = 0; i < 20; ++i) names.push_back("Squadra " + std::string(1, static_cast<char>('A' + i)));
  auto league = league_fixtures::leagueOf(names);
  // Squadra T gets 2 points. Squadra A has an away defeat, average -1, which puts it behind the 18
  // teams that have not played.
  league_fixtures::play(league, 1, 0, 20, 1, 1, 0);  // the last one wins at home: first in the table
  return league;
}

TEST(TableView, TwentyTeamsPageAndWrap) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", twentyTeams());
  auto page0 = run(openAndView("\"c\""), disk);
  // T and A change places in the sort, so B to S keep positions 2 to 19 and A ends up at 20.
  EXPECT_EQ(zeroBased(page0).bytes(6, 2, 23), " 1 \xB3 Squadra T         ");
  EXPECT_EQ(zeroBased(page0).bytes(6, 30, 2), " 2");
  EXPECT_EQ(zeroBased(page0).bytes(6, 35, 2), " 1");
  EXPECT_EQ(zeroBased(page0).bytes(6, 64, 8), "  1 \xB3  0");
  EXPECT_EQ(zeroBased(page0).bytes(6, 75, 3), "  0");
  EXPECT_EQ(zeroBased(page0).bytes(7, 7, 9), "Squadra B");
  // Rows 6 to 23 hold the 18 lines of a page.
  EXPECT_EQ(zeroBased(page0).bytes(23, 2, 2), "18");
  EXPECT_EQ(zeroBased(page0).bytes(3, 7, 19), "     attuale       ");
  auto page1 = run(openAndView("\"c\"") + "PgDn", disk);
  EXPECT_EQ(zeroBased(page1).bytes(6, 2, 23), "19 \xB3 Squadra S         ");
  EXPECT_EQ(zeroBased(page1).bytes(7, 2, 23), "20 \xB3 Squadra A         ");
  // Column 60 is the last of the six result counters, away defeats, and column 75 holds the
  // average.
  EXPECT_EQ(zeroBased(page1).bytes(7, 60, 2), " 1");
  EXPECT_EQ(zeroBased(page1).bytes(7, 75, 3), " -1");
  // Beyond the teams in use a line is left wholly blank, without even a position number.
  EXPECT_EQ(zeroBased(page1).bytes(8, 2, 23), "   \xB3                   ");
  auto wrapped = run(openAndView("\"c\"") + "PgDn PgDn", disk);
  // With two pages, a second PgDn returns to the first and PgUp from the first reaches the second,
  // so whole screens can be compared.
  EXPECT_EQ(wrapped.screen(), page0.screen());
  auto up = run(openAndView("\"c\"") + "PgUp", disk);
  EXPECT_EQ(up.screen(), page1.screen());
  // the page is league data
  auto reopened =
      run(openAndView("\"c\"") + "PgDn" + menu("A") + "\"s\" Enter" + menu("A") + "\"c\" Enter" + openAndView("\"c\""), disk);
  EXPECT_EQ(zeroBased(reopened).bytes(6, 2, 2), "19");
  // With more than one page the help explains the paging keys too. Its box is taller and starts at
  // row 7, against row 9 for a table that fits on one page.
  auto help = run(openAndView("\"c\"") + "F1", disk);
  EXPECT_EQ(zeroBased(help).bytes(7, 28, 20), "\xB5 AIUTO CLASSIFICA \xC6");
  EXPECT_EQ(zeroBased(help).bytes(9, 17, 25), "Usate i tasti PGUP e PGDN");
  EXPECT_EQ(zeroBased(help).bytes(12, 17, 10), "Per vedere");
  EXPECT_EQ(zeroBased(help).bytes(18, 15, 1), "\xC8");
}

TEST(TableView, FewTeamsDoNotPage) {
  auto disk = pc::testing::freshDisk();
  torvino_run::writeLeague(disk, "Lega", fourTeams());
  auto r = run(openAndView("\"c\""), disk);
  // no results: all on 0 points, alphabetical... as the team table stands
  EXPECT_EQ(zeroBased(r).bytes(6, 7, 4), "Alfa");
  EXPECT_EQ(zeroBased(r).bytes(9, 7, 5), "Delta");
  EXPECT_EQ(zeroBased(r).bytes(10, 2, 2), "  ");
  // A single page wraps onto itself, so none of these keys may alter the screen.
  for (const char* keys : {"PgDn", "PgUp", "Up", "Down"})
    EXPECT_EQ(run(openAndView("\"c\"") + keys, disk).screen(), r.screen()) << keys;
  auto help = run(openAndView("\"c\"") + "F1", disk);
  EXPECT_EQ(zeroBased(help).bytes(9, 28, 20), "\xB5 AIUTO CLASSIFICA \xC6");
  EXPECT_EQ(zeroBased(help).bytes(11, 17, 10), "Per vedere");
}

TEST(TableView, FinoAllaAndAttuale) {
  auto disk = pc::testing::freshDisk();
  auto league = fourTeams();
  // Over both matches Alfa and Beta have 2 points each, but up to matchday 1 only Beta has any.
  // The two tables can thus be told apart.
  league_fixtures::play(league, 1, 0, 1, 2, 0, 1);  // Beta wins at Alfa
  league_fixtures::play(league, 2, 1, 1, 4, 3, 0);  // Alfa beats Delta
  torvino_run::writeLeague(disk, "Lega", league);
  // Ends with the number field open, so each run below adds its own digits and closing key.
  std::string fino = openAndView("\"c\"") + menu("C") + "\"f\" Enter ";
  auto typing = run(fino + "\"3\"", disk);
  EXPECT_EQ(zeroBased(typing).bytes(9, 35, 14), "\xB5 Fino alla. \xC6");
  EXPECT_EQ(zeroBased(typing).bytes(11, 39, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(zeroBased(typing).bytes(12, 39, 6), "\xB3 3  \xB3");
  auto upTo1 = run(fino + "\"1\" Enter", disk);
  EXPECT_EQ(zeroBased(upTo1).bytes(3, 7, 19), "alla giornata n.  1");
  EXPECT_EQ(zeroBased(upTo1).bytes(6, 7, 4), "Beta");
  // Alfa's 2 points come from matchday 2 and must not count here, so the line below Beta shows 0.
  EXPECT_EQ(zeroBased(upTo1).bytes(7, 30, 2), " 0");
  auto ticked = run(fino + "\"1\" Enter" + menu("C"), disk);
  // 0xFB is the tick of code page 437. The literal is split because the F that follows would
  // otherwise be read as another hex digit of the escape.
  EXPECT_EQ(zeroBased(ticked).bytes(2, 24, 2),
            "\xFB"
            "F");
  auto all = run(fino + "\"1\" Enter" + menu("C") + "\"a\" Enter", disk);
  EXPECT_EQ(zeroBased(all).bytes(3, 7, 19), "     attuale       ");
  // level on points, Beta's away win (+1) puts it before Alfa's home defeat (-2)
  EXPECT_EQ(zeroBased(all).bytes(6, 7, 4), "Beta");
  EXPECT_EQ(zeroBased(all).bytes(7, 7, 4), "Alfa");
  EXPECT_EQ(zeroBased(all).bytes(7, 30, 2), " 2");
  auto twoDigits = run(fino + "\"12\" Enter" + menu("C") + "\"a\" Enter", disk);
  EXPECT_EQ(zeroBased(twoDigits).bytes(3, 7, 20), "     attuale        ");
  // None of these inputs gives a valid matchday, so the full table must stay and the window must
  // be gone. ESC drops the 5 even though it is in range.
  for (const char* refused : {"\"0\" Enter", "\"39\" Enter", "Enter", "\"5\" Esc"}) {
    auto same = run(fino + refused, disk);
    EXPECT_EQ(same.screen(), all.screen()) << refused;
  }
  // the partial table is league data: reopened, it is still up to matchday 1
  auto reopened = run(fino + "\"1\" Enter" + menu("A") + "\"s\" Enter" + menu("A") + "\"c\" Enter" + openAndView("\"c\""), disk);
  EXPECT_EQ(zeroBased(reopened).bytes(3, 7, 19), "alla giornata n.  1");
}

}  // namespace
