// A whole season through the menus: a league of four made with "Nuovo", three matchdays of
// fixtures and results, the table against standings worked out by hand, saved, closed, opened
// again and printed.
#include <gtest/gtest.h>

#include <cstdio>

#include "pc/machine/cp437.hpp"
#include "torvino/tests/torvino_run.hpp"

namespace {

using pc::testing::zeroBased;
using torvino_run::menu;
using torvino_run::run;

// Team entry in any order; sorted they are Lazio 1, Napoli 2, Roma 3, Torino 4.
const std::string kTeams = "\"Roma\" Down \"Torino\" Down \"Lazio\" Down \"Napoli\" Esc";
// Matchday 1: Lazio-Napoli, Roma-Torino; 2: Lazio-Roma, Torino-Napoli; 3: Lazio-Torino, Napoli-Roma.
const std::string kFixtures =
    "Enter Enter Enter Enter PgUp "
    "Enter Right Enter Enter Enter PgUp "
    "Enter Right Right Enter Enter Enter Esc";
// 2-1 0-0, then 1-1 3-2, then 0-1 2-0.
const std::string kResults = menu("V") + "\"g\" Enter" + menu("G") +
                             "\"m\" Enter \"2\" Enter \"1\" Enter \"0\" Enter \"0\" Esc PgUp" + menu("G") +
                             "\"m\" Enter \"1\" Enter \"1\" Enter \"3\" Enter \"2\" Esc PgUp" + menu("G") +
                             "\"m\" Enter \"0\" Enter \"1\" Enter \"2\" Enter \"0\" Esc";

struct Line {
  const char* name;
  int points, hw, hd, hl, aw, ad, al, goalsFor, goalsAgainst, average;
};
// Worked out by hand. Roma and Napoli are level on points and average; the exchange passes
// leave Roma ahead (Napoli is swapped behind Lazio in the first pass).
const Line kTable[] = {
    {"Torino", 5, 1, 0, 0, 1, 1, 0, 4, 2, 1},
    {"Lazio", 3, 1, 1, 1, 0, 0, 0, 3, 3, -3},
    {"Roma", 2, 0, 1, 0, 0, 1, 1, 1, 3, -2},
    {"Napoli", 2, 1, 0, 0, 0, 0, 2, 5, 5, -2},
};

std::string padded(const char* name) {
  std::string s = name;
  s.resize(18, ' ');
  return s;
}

std::string printf(const char* format, auto... values) {
  char buf[200];
  std::snprintf(buf, sizeof buf, format, values...);
  return buf;
}

std::string cp(const char* utf8) { return pc::utf8ToCp437(utf8); }

TEST(Season, CreatedPlayedSavedReopenedAndPrinted) {
  auto disk = pc::testing::freshDisk();
  const std::string play = menu("A") + "\"n\" Enter \"Campionato 1989\" Enter " + kTeams + " " + kFixtures + kResults;

  auto table = run(play + menu("V") + "\"c\" Enter", disk);
  for (int k = 0; k < 4; ++k) {
    const Line& l = kTable[k];
    int row = 6 + k;
    EXPECT_EQ(zeroBased(table).bytes(row, 2, 2), printf("%2d", k + 1));
    EXPECT_EQ(zeroBased(table).bytes(row, 7, 18), padded(l.name)) << k;
    EXPECT_EQ(zeroBased(table).bytes(row, 30, 2), printf("%2d", l.points)) << l.name;
    int counts[] = {l.hw, l.hd, l.hl, l.aw, l.ad, l.al};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(zeroBased(table).bytes(row, 35 + 5 * i, 2), printf("%2d", counts[i])) << l.name << i;
    EXPECT_EQ(zeroBased(table).bytes(row, 64, 3), printf("%3d", l.goalsFor)) << l.name;
    EXPECT_EQ(zeroBased(table).bytes(row, 69, 3), printf("%3d", l.goalsAgainst)) << l.name;
    EXPECT_EQ(zeroBased(table).bytes(row, 75, 3), printf("%3d", l.average)) << l.name;
  }

  // saved, closed, opened again and printed
  auto printed =
      run(play + menu("A") + "\"s\" Enter" + menu("A") + "\"c\" Enter" + menu("A") + "\"a\" Enter \"Campionato\" Enter" +
              menu("S") + "\"g\" Enter \"1\" Enter \"3\" Enter Space wait:0.01 \"x\"" +
              // keys typed while a print runs are taken by its look for ESC
              " wait:0.5" + menu("S") + "\"c\" Enter wait:0.01 \"x\"",
          disk);
  EXPECT_EQ(pc::Disk(disk).list(), std::vector<std::string>{"Campiona"});  // cut to eight, as DOS did

  struct Match {
    const char *home, *away;
    int h, a;
    const char* sign;
  };
  const Match kMatches[3][2] = {{{"Lazio", "Napoli", 2, 1, "1"}, {"Roma", "Torino", 0, 0, "X"}},
                                {{"Lazio", "Roma", 1, 1, "X"}, {"Torino", "Napoli", 3, 2, "1"}},
                                {{"Lazio", "Torino", 0, 1, "2"}, {"Napoli", "Roma", 2, 0, "1"}}};
  std::string expected = "\n\r";
  for (int m = 1; m <= 3; ++m) {
    expected += cp("╔═════════════════════════════════════════════════════════╗") + "\n\r";
    expected += printf(cp("║               G i o r n a t a   n. %2d                   ║").c_str(), m) + "\n\r";
    expected += cp("╠════════════════════╤════════════════════╤═════════╤═════╣") + "\n\r";
    for (const Match& x : kMatches[m - 1]) {
      expected += printf(cp("║ %18s │ %18s │ ").c_str(), padded(x.home).c_str(), padded(x.away).c_str());
      expected += printf(cp("%2d - %2d │  %s  ║").c_str(), x.h, x.a, x.sign) + "\n\r";
    }
    expected += cp("╚════════════════════╧════════════════════╧═════════╧═════╝") + "\n\r\n\r\n\r";
  }
  expected += "\n\r";
  expected += cp("╔════╤════════════════════╤═════╤══════════════╤══════════════╤═════════╤═════╗") + "\n\r";
  expected += cp("║    │    Classifica      │     │   IN  CASA   │  FUORI CASA  │  RETI   │ Med ║") + "\n\r";
  expected += cp("║    │      attuale       │Punti├────┬────┬────┼────┬────┬────┼────┬────┤     ║") + "\n\r";
  expected += cp("║    │   S Q U A D R A    │     │Vit.│Par.│Sco.│Vit.│Par.│Sco.│Fat.│Sub.│ Ing ║") + "\n\r";
  expected += cp("╟────┼────────────────────┼─────┼────┼────┼────┼────┼────┼────┼────┼────┼─────╢") + "\n\r";
  for (int k = 0; k < 4; ++k) {
    const Line& l = kTable[k];
    expected +=
        printf(cp("║ %2d │ %s │ %2d  │ %2d │ %2d │ %2d │").c_str(), k + 1, padded(l.name).c_str(), l.points, l.hw, l.hd, l.hl);
    expected += printf(cp(" %2d │ %2d │ %2d │%3d │%3d │").c_str(), l.aw, l.ad, l.al, l.goalsFor, l.goalsAgainst);
    expected += printf(cp(" %3d ║").c_str(), l.average) + "\n\r";
  }
  expected += cp("╚════╧════════════════════╧═════╧════╧════╧════╧════╧════╧════╧════╧════╧═════╝") + "\n\r";
  EXPECT_EQ(printed.printer, expected);
}

}  // namespace
