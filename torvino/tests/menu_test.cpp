// The menu bar, its pull-downs, the general help and the colour sets, through key scripts.
#include <gtest/gtest.h>

#include "torvino/tests/league_fixtures.hpp"
#include "torvino/tests/torvino_run.hpp"

namespace {

using pc::testing::zeroBased;
using torvino_run::menu;
using torvino_run::run;

// Text attributes hold the background in the high four bits and the letter colour in the low four,
// so 0x30 is black on cyan and 0x4F bright white on red. kBar equals kItem and kTitle equals
// kSelected; a check tells a title from an entry only by the cell it reads.
constexpr uint8_t kBar = 0x30, kBarActive = 0x34, kTitle = 0x4F, kItem = 0x30, kSelected = 0x4F, kMain = 0x17;

TEST(MenuBar, IdleThenActiveWhileAltIsHeld) {
  auto idle = run("");
  EXPECT_EQ(zeroBased(idle).row(0), "☺  Archivio  Visualizza  Classifica  Stampa  Colore                F1 = Aiuto   ");
  // Column 70 lies in the F1 hint, away from the menu titles, so this check and its twin below
  // show that the whole bar changes colour and not just the titles.
  EXPECT_EQ(zeroBased(idle).attribute(0, 70), kBar);
  EXPECT_EQ(zeroBased(idle).attribute(10, 0), kMain);
  EXPECT_EQ(zeroBased(idle).bytes(20, 61, 12), "Versione 1.0");

  // ALT pressed and let go: the bar stays active, waiting for a key
  auto held = run("alt-down wait:0.01 alt-up");
  EXPECT_TRUE(held.stoppedWaiting);
  EXPECT_EQ(zeroBased(held).attribute(0, 3), kBarActive);
  EXPECT_EQ(zeroBased(held).attribute(0, 70), kBarActive);

  auto back = run("alt-down wait:0.01 alt-up Esc");
  EXPECT_EQ(zeroBased(back).attribute(0, 3), kBar);
}

// Row 1 is the frame's top, rows 2 to 7 hold the six entries and row 8 the bottom. Opening the
// menu selects nothing, which is why "Nuovo" still has the plain entry colour.
TEST(MenuBar, ArchivioPullDownAndItsRestoring) {
  auto before = run("");
  auto open = run(menu("A"));
  EXPECT_EQ(zeroBased(open).bytes(0, 3, 8), "Archivio");
  EXPECT_EQ(zeroBased(open).attribute(0, 3), kTitle);
  EXPECT_EQ(zeroBased(open).attribute(0, 13), kBarActive);
  EXPECT_EQ(zeroBased(open).text(1, 0, 15), " ┌────────────┐");
  EXPECT_EQ(zeroBased(open).bytes(2, 2, 12), " Nuovo      ");
  EXPECT_EQ(zeroBased(open).bytes(7, 2, 12), " Fine       ");
  EXPECT_EQ(zeroBased(open).attribute(2, 3), kItem);
  EXPECT_EQ(zeroBased(open).text(8, 0, 15), " └────────────┘");

  // another menu closes the pull-down; ESC puts everything back
  for (const char* keys : {"Esc", "Right Esc", "Left Esc"}) {
    auto closed = run(menu("A") + keys);
    EXPECT_EQ(closed.screen(), before.screen()) << keys;
    // The colours are checked apart from the text, since a restored letter can still carry the
    // pull-down's attribute. ASSERT leaves the test at the first wrong cell, so one bad restore
    // does not report up to 2000 failures.
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c)
        ASSERT_EQ(zeroBased(closed).attribute(r, c), zeroBased(before).attribute(r, c)) << keys << " " << r << "," << c;
  }

  // Titles start at columns 3, 13, 25, 37 and 45, so four steps lead from "Archivio" to "Colore".
  // Visualizza counts as a step although it has no pull-down without a league.
  auto colore = run(menu("A") + "Right Right Right Right");
  EXPECT_EQ(zeroBased(colore).attribute(0, 45), kTitle);
  // The comparison stops at column 42 because the pull-down of "Colore" is open further right and
  // would differ from the title screen.
  for (int r = 1; r <= 8; ++r)
    EXPECT_EQ(zeroBased(colore).bytes(r, 0, 43), zeroBased(before).bytes(r, 0, 43)) << r;  // Archivio closed
  EXPECT_EQ(zeroBased(colore).bytes(2, 44, 4), "\xFBSi ");                                 // the colour set in use is ticked
  EXPECT_EQ(zeroBased(colore).bytes(3, 44, 4), " No ");
}

// Entries sit on rows 2 to 7, and a selectedRow of 0 matches none of them, meaning that nothing is
// highlighted. The letter search ignores case and wraps: the third "s" is back on row 4.
TEST(MenuBar, LettersStepThroughItemsWithTheSameInitial) {
  struct Case {
    const char* keys;
    int selectedRow;
  };
  // "No selection" is a stop of its own in the cycle. Down from it reaches row 2, so two Downs
  // give row 3; Up from it reaches row 7, and a further Down returns to no selection instead of
  // row 2.
  for (Case c : {Case{"\"s\"", 4}, Case{"\"s\" \"S\"", 5}, Case{"\"s\" \"s\" \"s\"", 4}, Case{"\"f\"", 7}, Case{"Down Down", 3},
                 Case{"Up", 7}, Case{"Up Down", 0}, Case{"\"x\"", 0}}) {
    auto r = run(menu("A") + c.keys);
    for (int item = 2; item <= 7; ++item)
      EXPECT_EQ(zeroBased(r).attribute(item, 3), item == c.selectedRow ? kSelected : kItem) << c.keys << " row " << item;
  }
}

TEST(MenuBar, MenusWithoutALeagueOpenNoPullDown) {
  auto before = run("");
  auto v = run(menu("V"));
  EXPECT_EQ(zeroBased(v).attribute(0, 13), kTitle);
  EXPECT_EQ(zeroBased(v).row(1), zeroBased(before).row(1));
  auto chosen = run(menu("V") + "Enter");
  EXPECT_EQ(chosen.screen(), before.screen());
  // Enter on a menu with nothing to choose also ends the active state, so the bar is back in its
  // normal colour.
  EXPECT_EQ(zeroBased(chosen).attribute(0, 13), kBar);
  // ALT+G is only for the matchday view
  auto g = run(menu("G"));
  // ALT alone makes the bar active. The letter finds no menu here, so column 25 shows the active
  // colour and not that of an opened title.
  EXPECT_EQ(zeroBased(g).attribute(0, 25), kBarActive);
}

// Two menus answer to ALT+C in this view, the third one and "Colore", and each further press moves
// to the other. The league goes through a disk file because the program can only open it by name.
TEST(MenuBar, InATableViewAltCTakesTurnsAndPagingGoesToTheView) {
  auto disk = pc::testing::freshDisk();
  std::vector<std::string> names;
  names.reserve(20);
  for (int i = 0; i < 20; ++i) names.push_back("Squadra " + std::string(1, static_cast<char>('A' + i)));
  torvino_run::writeLeague(disk, "Lega", league_fixtures::leagueOf(names));
  std::string view = menu("A") + "\"a\" Enter \"Lega\" Enter" + menu("V") + "\"c\" Enter ";
  auto table = run(view, disk);

  auto third = run(view + menu("C"), disk);
  EXPECT_EQ(zeroBased(third).attribute(0, 25), kTitle);
  EXPECT_EQ(zeroBased(third).bytes(2, 24, 13), " Fino alla.. ");
  auto colore = run(view + menu("C") + "alt-down Alt+C alt-up", disk);
  EXPECT_EQ(zeroBased(colore).attribute(0, 45), kTitle);
  EXPECT_EQ(zeroBased(colore).bytes(2, 23, 15), zeroBased(table).bytes(2, 23, 15));  // the third menu's pull-down is gone
  EXPECT_EQ(zeroBased(colore).bytes(2, 44, 4), "\xFBSi ");
  auto back = run(view + menu("C") + "alt-down Alt+C Alt+C alt-up", disk);
  EXPECT_EQ(zeroBased(back).attribute(0, 25), kTitle);

  // PgDn with the bar active and a pull-down open: the view gets it, the bar goes back to normal
  auto paged = run(view + "PgDn", disk);
  auto fromBar = run(view + menu("C") + "\"a\" PgDn", disk);
  // Row 6 starts with position 19 after one PgDn, so the league needs at least 19 teams for this
  // check; a smaller fixture would have no such row.
  EXPECT_EQ(zeroBased(paged).bytes(6, 2, 2), "19");
  EXPECT_EQ(fromBar.screen(), paged.screen());
  for (int c = 0; c < 80; ++c) ASSERT_EQ(zeroBased(fromBar).attribute(0, c), kBar) << c;
}

TEST(MenuBar, F1OverAnOpenPullDownShowsTheGeneralHelpAndKeepsIt) {
  auto help = run(menu("A") + "\"a\" F1");
  EXPECT_EQ(zeroBased(help).text(2, 0, 1), "╔");
  EXPECT_NE(zeroBased(help).row(2).find("╡ AIUTO GENERALE ╞"), std::string::npos);
  EXPECT_EQ(zeroBased(help).bytes(4, 2, 30), "Per selezionare una voce nel m");
  EXPECT_EQ(zeroBased(help).bytes(21, 2, 35), "caratteristiche del vostro monitor.");
  EXPECT_EQ(zeroBased(help).text(23, 0, 1), "╚");

  // The same keys without F1 give the screen to expect, with the pull-down open. Comparing with
  // the title screen would miss a help page that closes the menu on its way out.
  auto open = run(menu("A") + "\"a\"");
  auto after = run(menu("A") + "\"a\" F1 wait:0.01 \"x\"");
  EXPECT_EQ(after.screen(), open.screen());
  EXPECT_EQ(zeroBased(after).attribute(3, 3), kSelected);  // "Apri" still highlighted
  EXPECT_EQ(zeroBased(after).attribute(0, 3), kTitle);
}

TEST(MenuBar, CreditBoxFromTheFirstMenu) {
  // Enter works here without a Down first, unlike in "Archivio", where Enter with nothing selected
  // chooses nothing.
  auto r = run(menu("I") + "Enter");
  EXPECT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(zeroBased(r).bytes(10, 22, 19), "GESTIONE CAMPIONATO");
  EXPECT_EQ(zeroBased(r).bytes(12, 22, 29), "Premi un tasto per continuare");
}

TEST(ColourSets, SwitchedFromTheColoreMenu) {
  auto mono = run(menu("C") + "\"n\" Enter");
  EXPECT_EQ(zeroBased(mono).attribute(0, 3), 0x70);
  EXPECT_EQ(zeroBased(mono).attribute(10, 0), 0x07);
  EXPECT_EQ(zeroBased(mono).row(4).substr(0, 30), run("").row(5).substr(0, 30));  // the title screen again
  // The menu is opened a second time after the switch, so the tick is read from a fresh drawing.
  // The pull-down must also use the new set: 0x70 for entries and 0x0F for the open title.
  auto ticked = run(menu("C") + "\"n\" Enter" + menu("C"));
  EXPECT_EQ(zeroBased(ticked).bytes(2, 44, 4), " Si ");
  EXPECT_EQ(zeroBased(ticked).bytes(3, 44, 4), "\xFBNo ");
  EXPECT_EQ(zeroBased(ticked).attribute(2, 44), 0x70);
  EXPECT_EQ(zeroBased(ticked).attribute(0, 45), 0x0F);
}

// The set follows the video mode found at the start. Mode 7 is the monochrome adapter's text mode
// and gets the monochrome set.
TEST(ColourSets, StartingModeChoosesTheSet) {
  pc::Profile mono;
  mono.adapter = pc::Adapter::Mono;
  auto m7 = run("", {}, mono);
  EXPECT_EQ(m7.videoMode, 7);
  EXPECT_EQ(zeroBased(m7).attribute(0, 3), 0x70);

  pc::Profile forty;
  // Mode 1 has only 40 columns, too few for the 80-column screen, so the program must change to
  // mode 3, which is 80 columns in colour.
  forty.initialVideoMode = 1;
  auto m3 = run("", {}, forty);
  EXPECT_EQ(m3.videoMode, 3);
  EXPECT_EQ(zeroBased(m3).attribute(0, 3), kBar);

  pc::Profile two;
  // Mode 2 already has 80 columns and is kept, but it is the grey variant of mode 3, so the
  // monochrome set is used although the adapter was not changed.
  two.initialVideoMode = 2;
  auto m2 = run("", {}, two);
  EXPECT_EQ(m2.videoMode, 2);
  EXPECT_EQ(zeroBased(m2).attribute(0, 3), 0x70);
  EXPECT_EQ(zeroBased(m2).attribute(10, 0), 0x07);
}

}  // namespace
