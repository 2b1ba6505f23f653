// The menu bar, its pull-downs, the general help and the colour sets, through key scripts.
#include <gtest/gtest.h>

#include "torvino/tests/league_fixtures.hpp"
#include "torvino/tests/torvino_run.hpp"

namespace {

using torvino_run::attr;
using torvino_run::menu;
using torvino_run::row;
using torvino_run::run;
using torvino_run::text;
using torvino_run::utf8;

constexpr uint8_t kBar = 0x30, kBarActive = 0x34, kTitle = 0x4F, kItem = 0x30, kSelected = 0x4F, kMain = 0x17;

TEST(MenuBar, IdleThenActiveWhileAltIsHeld) {
  auto idle = run("");
  EXPECT_EQ(row(idle, 0), "☺  Archivio  Visualizza  Classifica  Stampa  Colore                F1 = Aiuto   ");
  EXPECT_EQ(attr(idle, 0, 70), kBar);
  EXPECT_EQ(attr(idle, 10, 0), kMain);
  EXPECT_EQ(text(idle, 20, 61, 12), "Versione 1.0");

  // ALT pressed and let go: the bar stays active, waiting for a key
  auto held = run("alt-down wait:0.01 alt-up");
  EXPECT_TRUE(held.stoppedWaiting);
  EXPECT_EQ(attr(held, 0, 3), kBarActive);
  EXPECT_EQ(attr(held, 0, 70), kBarActive);

  auto back = run("alt-down wait:0.01 alt-up Esc");
  EXPECT_EQ(attr(back, 0, 3), kBar);
}

TEST(MenuBar, ArchivioPullDownAndItsRestoring) {
  auto before = run("");
  auto open = run(menu("A"));
  EXPECT_EQ(text(open, 0, 3, 8), "Archivio");
  EXPECT_EQ(attr(open, 0, 3), kTitle);
  EXPECT_EQ(attr(open, 0, 13), kBarActive);
  EXPECT_EQ(utf8(open, 1, 0, 15), " ┌────────────┐");
  EXPECT_EQ(text(open, 2, 2, 12), " Nuovo      ");
  EXPECT_EQ(text(open, 7, 2, 12), " Fine       ");
  EXPECT_EQ(attr(open, 2, 3), kItem);
  EXPECT_EQ(utf8(open, 8, 0, 15), " └────────────┘");

  // another menu closes the pull-down; ESC puts everything back
  for (const char* keys : {"Esc", "Right Esc", "Left Esc"}) {
    auto closed = run(menu("A") + keys);
    EXPECT_EQ(closed.screen(), before.screen()) << keys;
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) ASSERT_EQ(attr(closed, r, c), attr(before, r, c)) << keys << " " << r << "," << c;
  }

  auto colore = run(menu("A") + "Right Right Right Right");
  EXPECT_EQ(attr(colore, 0, 45), kTitle);
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(text(colore, r, 0, 43), text(before, r, 0, 43)) << r;  // Archivio closed
  EXPECT_EQ(text(colore, 2, 44, 4), "\xFBSi ");  // the colour set in use is ticked
  EXPECT_EQ(text(colore, 3, 44, 4), " No ");
}

TEST(MenuBar, LettersStepThroughItemsWithTheSameInitial) {
  struct Case {
    const char* keys;
    int selectedRow;
  };
  for (Case c : {Case{"\"s\"", 4}, Case{"\"s\" \"S\"", 5}, Case{"\"s\" \"s\" \"s\"", 4}, Case{"\"f\"", 7},
                 Case{"Down Down", 3}, Case{"Up", 7}, Case{"Up Down", 0}, Case{"\"x\"", 0}}) {
    auto r = run(menu("A") + c.keys);
    for (int item = 2; item <= 7; ++item)
      EXPECT_EQ(attr(r, item, 3), item == c.selectedRow ? kSelected : kItem) << c.keys << " row " << item;
  }
}

TEST(MenuBar, MenusWithoutALeagueOpenNoPullDown) {
  auto before = run("");
  auto v = run(menu("V"));
  EXPECT_EQ(attr(v, 0, 13), kTitle);
  EXPECT_EQ(row(v, 1), row(before, 1));
  auto chosen = run(menu("V") + "Enter");
  EXPECT_EQ(chosen.screen(), before.screen());
  EXPECT_EQ(attr(chosen, 0, 13), kBar);
  // ALT+G is only for the matchday view
  auto g = run(menu("G"));
  EXPECT_EQ(attr(g, 0, 25), kBarActive);
}

TEST(MenuBar, InATableViewAltCTakesTurnsAndPagingGoesToTheView) {
  auto disk = pc::testing::freshDisk();
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) names.push_back("Squadra " + std::string(1, static_cast<char>('A' + i)));
  torvino_run::writeLeague(disk, "Lega", league_fixtures::leagueOf(names));
  std::string view = menu("A") + "\"a\" Enter \"Lega\" Enter" + menu("V") + "\"c\" Enter ";
  auto table = run(view, disk);

  auto third = run(view + menu("C"), disk);
  EXPECT_EQ(attr(third, 0, 25), kTitle);
  EXPECT_EQ(text(third, 2, 24, 13), " Fino alla.. ");
  auto colore = run(view + menu("C") + "alt-down Alt+C alt-up", disk);
  EXPECT_EQ(attr(colore, 0, 45), kTitle);
  EXPECT_EQ(text(colore, 2, 23, 15), text(table, 2, 23, 15));  // the third menu's pull-down is gone
  EXPECT_EQ(text(colore, 2, 44, 4), "\xFBSi ");
  auto back = run(view + menu("C") + "alt-down Alt+C Alt+C alt-up", disk);
  EXPECT_EQ(attr(back, 0, 25), kTitle);

  // PgDn with the bar active and a pull-down open: the view gets it, the bar goes back to normal
  auto paged = run(view + "PgDn", disk);
  auto fromBar = run(view + menu("C") + "\"a\" PgDn", disk);
  EXPECT_EQ(text(paged, 6, 2, 2), "19");
  EXPECT_EQ(fromBar.screen(), paged.screen());
  for (int c = 0; c < 80; ++c) ASSERT_EQ(attr(fromBar, 0, c), kBar) << c;
}

TEST(MenuBar, F1OverAnOpenPullDownShowsTheGeneralHelpAndKeepsIt) {
  auto help = run(menu("A") + "\"a\" F1");
  EXPECT_EQ(utf8(help, 2, 0, 1), "╔");
  EXPECT_NE(row(help, 2).find("╡ AIUTO GENERALE ╞"), std::string::npos);
  EXPECT_EQ(text(help, 4, 2, 30), "Per selezionare una voce nel m");
  EXPECT_EQ(text(help, 21, 2, 35), "caratteristiche del vostro monitor.");
  EXPECT_EQ(utf8(help, 23, 0, 1), "╚");

  auto open = run(menu("A") + "\"a\"");
  auto after = run(menu("A") + "\"a\" F1 wait:0.01 \"x\"");
  EXPECT_EQ(after.screen(), open.screen());
  EXPECT_EQ(attr(after, 3, 3), kSelected);  // "Apri" still highlighted
  EXPECT_EQ(attr(after, 0, 3), kTitle);
}

TEST(MenuBar, CreditBoxFromTheFirstMenu) {
  auto r = run(menu("I") + "Enter");
  EXPECT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(text(r, 10, 22, 19), "GESTIONE CAMPIONATO");
  EXPECT_EQ(text(r, 12, 22, 29), "Premi un tasto per continuare");
}

TEST(ColourSets, SwitchedFromTheColoreMenu) {
  auto mono = run(menu("C") + "\"n\" Enter");
  EXPECT_EQ(attr(mono, 0, 3), 0x70);
  EXPECT_EQ(attr(mono, 10, 0), 0x07);
  EXPECT_EQ(row(mono, 4).substr(0, 30), run("").row(5).substr(0, 30));  // the title screen again
  auto ticked = run(menu("C") + "\"n\" Enter" + menu("C"));
  EXPECT_EQ(text(ticked, 2, 44, 4), " Si ");
  EXPECT_EQ(text(ticked, 3, 44, 4), "\xFBNo ");
  EXPECT_EQ(attr(ticked, 2, 44), 0x70);
  EXPECT_EQ(attr(ticked, 0, 45), 0x0F);
}

TEST(ColourSets, StartingModeChoosesTheSet) {
  pc::Profile mono;
  mono.adapter = pc::Adapter::Mono;
  auto m7 = run("", {}, mono);
  EXPECT_EQ(m7.videoMode, 7);
  EXPECT_EQ(attr(m7, 0, 3), 0x70);

  pc::Profile forty;
  forty.initialVideoMode = 1;
  auto m3 = run("", {}, forty);
  EXPECT_EQ(m3.videoMode, 3);
  EXPECT_EQ(attr(m3, 0, 3), kBar);

  pc::Profile two;
  two.initialVideoMode = 2;
  auto m2 = run("", {}, two);
  EXPECT_EQ(m2.videoMode, 2);
  EXPECT_EQ(attr(m2, 0, 3), 0x70);
  EXPECT_EQ(attr(m2, 10, 0), 0x07);
}

}  // namespace
