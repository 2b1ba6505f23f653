/*
 * Drives the main menu by scripted keystrokes and checks what is left on the 25 by 80 text screen:
 * characters, colour attributes, beeps, cursor and exit status. Most cases start the program on a
 * disk from shippedDisk(), go through the start-up keys in kToMainMenu and then play their own
 * keys; the result is read when the program ends or has no key left to read. The cases with a
 * missing or damaged archive enter the menu directly instead, because the file has to change after
 * the session exists. Item numbers count the separators too, so the 13 rows of the menu hold 9
 * items that can be selected.
 */
#include <gtest/gtest.h>

#include "pc/machine/machine.hpp"
#include "rastelo/main_menu.hpp"
#include "rastelo/rastelo.hpp"
#include "rastelo/session.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

// Each key is followed by a space, so another key can be appended directly: repeat("Down", 3) +
// "Up" gives "Down Down Down Up".
std::string repeat(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += key + " ";
  return s;
}

pc::testing::RunResult menuAfter(const std::string& keys) { return runRastelo(shippedDisk(), kToMainMenu + keys); }

TEST(MainMenu, ScreenOfTheMenuInColour) {
  auto r = menuAfter("");
  std::string bar;
  for (int i = 0; i < 50; ++i) bar += "▒";
  // The bar is cut by bytes while text() counts screen cells: "▒" takes 3 bytes in UTF-8, so 14
  // cells are 42 bytes.
  EXPECT_EQ(r.text(1, 1, 14), bar.substr(0, size_t{14} * 3));
  EXPECT_EQ(r.text(1, 15, 19), " SOCIETA' SPORTIVE ");
  // In a text attribute the high digit is the background and the low one the foreground: 0x71 is
  // blue on light grey, 0x17 the reverse.
  EXPECT_EQ(r.at(1, 15).attr, 0x71);
  EXPECT_EQ(r.at(1, 1).attr, 0x17);
  // The corners put the frame at columns 51 and 80, rows 1 and 15, which leaves 28 columns for the
  // item text.
  EXPECT_EQ(r.text(1, 51, 1) + r.text(1, 80, 1), "╔╗");
  EXPECT_EQ(r.text(15, 51, 1) + r.text(15, 80, 1), "╚╝");
  const std::vector<std::string> items = {
      " Inserimento Dati Società   ", " Inserimento Dati Atleti    ", " Inserimento Dati Dirigenti ",
      "────────────────────────────", " Consult. Archivio Società  ", " Consult. Archivio Atleti   ",
      " Consult. Archivio Dirigenti", "────────────────────────────", " Stampa Dati Archivi        ",
      "────────────────────────────", " Ordinamento Dati Archivi   ", "────────────────────────────",
      " Cambio Colore/Monocromatico"};
  // Item i stands on row i + 1, under the top border, so item 13 is on row 14. Only the first item
  // has the selected colours when the menu opens.
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(r.text(i + 1, 51, 30), "║" + items[static_cast<size_t>(i - 1)] + "║") << i;
    EXPECT_EQ(r.at(i + 1, 60).attr, i == 1 ? 0x17 : 0x71) << i;
  }
  EXPECT_EQ(r.text(25, 1, 79), "↑↓ Home End per muoveve il cursore. ENTER◄┘ per scegliere. F10 - per terminare.");
  EXPECT_EQ(r.at(25, 1).attr, 0x1F);
  // Key names are bright and the words between them are not: "↑↓ Home End " fills 12 cells, so
  // column 13 is the first letter of "per".
  EXPECT_EQ(r.at(25, 13).attr, 0x17);
  // The help panel of the first item.
  EXPECT_EQ(r.text(3, 1, 24), "Inserimento Dati Società");
  EXPECT_EQ(r.at(3, 1).attr, 0x1F);
  EXPECT_EQ(
      r.text(4, 1, 48), std::string() + [] {
        std::string s;
        for (int i = 0; i < 47; ++i) s += "─";
        return s;
      }() + " ");
  EXPECT_EQ(r.text(6, 1, 44), "Utilizzare per inserire i dati nell'archivio");
  EXPECT_EQ(r.text(7, 1, 17), "Società Sportive.");
}

TEST(MainMenu, DownAndUpSkipSeparatorsAndWrap) {
  struct Case {
    std::string keys;
    int item;
  };
  // Items 4, 8, 10 and 12 are separators. Three Downs therefore go 1, 2, 3, 5, and nine come back
  // round to 1.
  const std::vector<Case> cases = {
      {"", 1},
      {repeat("Down", 3), 5},
      {repeat("Down", 6), 9},
      {repeat("Down", 7), 11},
      {repeat("Down", 8), 13},        // from 11 to 13
      {repeat("Down", 9), 1},         // from 13 to 1
      {"Up", 13},                     // from 1 to 13
      {repeat("Down", 3) + "Up", 3},  // from 5 to 3
      {repeat("Down", 5) + "Up Up", 5},
      {repeat("Down", 4) + "Home", 1},
      {"End", 13},
      {"End Home", 1},
      {"Left Right PgDn \"x\" F1", 1},  // other keys do nothing
  };
  for (const auto& c : cases) EXPECT_EQ(selectedItem(menuAfter(c.keys)), c.item) << c.keys;
}

TEST(MainMenu, HomeAndEndBeepOnlyWhereTheyAlreadyAre) {
  // One beep for a key that cannot move the selection: Home is refused on item 1, while in "End
  // End" the first End moves and only the second beeps.
  EXPECT_EQ(menuAfter("Home").sounds.size(), 1u);
  EXPECT_EQ(menuAfter("End End").sounds.size(), 1u);
  EXPECT_EQ(menuAfter("Down Home End").sounds.size(), 0u);
  EXPECT_EQ(menuAfter("Left \"x\" F1").sounds.size(), 0u);
}

TEST(MainMenu, EachItemShowsItsHelp) {
  struct Case {
    int downs;
    const char* title;
    const char* lastLine;
    int lastRow;
  };
  // The number of Downs is one less than the count of selectable items passed, not the item
  // number: 3 Downs reach item 5. The first item's help is checked with the opening screen.
  for (const Case& c : std::vector<Case>{{1, "Inserimento Dati Atleti", "Atleti.", 7},
                                         {2, "Inserimento Dati Dirigenti", "Dirigenti.", 7},
                                         {3, "Consultazione Archivio Società", "società.", 10},
                                         {4, "Consultazione Archivio Atleti", "contenuti nell'archivio Atleti.", 7},
                                         {5, "Consultazione Archivio Dirigenti", "contenuti nell'archivio Dirigenti.", 7},
                                         {6, "Stampa Dati Archivi", "Dirigenti", 8},
                                         {7, "Ordinamento Dati Archivi", "Dirigenti ", 8},
                                         {8, "Cambio Colore/Monocromatico", "visualizzazione. ", 7}}) {
    auto r = menuAfter(repeat("Down", c.downs));
    std::string title = c.title;
    // Fifty cells are read and then cut to the byte length of the expected text, since an accented
    // letter is one cell but two bytes.
    EXPECT_EQ(r.text(3, 1, 50).substr(0, title.size()), title) << c.title;
    EXPECT_EQ(r.text(c.lastRow, 1, 50).substr(0, std::string(c.lastLine).size()), c.lastLine) << c.title;
    // The row under the help must be blank. With 4 Downs the selection has passed item 5, whose
    // help reaches row 10, so row 8 is blank only if the longer panel was erased.
    EXPECT_EQ(r.row(c.lastRow + 1).substr(0, 50), std::string(50, ' ')) << c.title << ": the old help is gone";
  }
  auto r = menuAfter(repeat("Down", 3));
  EXPECT_EQ(r.text(8, 1, 45), "questa opzione è possibile visualizzare anche");
}

TEST(MainMenu, ColourItemSwitchesTheModeAndStaysSelected) {
  auto mono = menuAfter("End Enter");
  EXPECT_EQ(selectedItem(mono), 13);
  EXPECT_EQ(mono.text(14, 52, 28), " Cambio Monocromatico/Colore");
  EXPECT_EQ(mono.text(3, 1, 27), "Cambio Monocromatico/Colore");
  // In monochrome the selected item is 0x07 and the others 0x70. Item 13 is the selected one here,
  // so row 2 shows the unselected attribute.
  EXPECT_EQ(mono.at(14, 60).attr, 0x07);
  EXPECT_EQ(mono.at(2, 60).attr, 0x70);
  EXPECT_EQ(mono.at(1, 1).attr, 0x07);
  EXPECT_EQ(mono.at(20, 1).attr, 0x07);
  auto back = menuAfter("End Enter Enter");
  EXPECT_EQ(back.text(14, 52, 28), " Cambio Colore/Monocromatico");
  EXPECT_EQ(back.at(2, 60).attr, 0x71);
  // Monochrome chosen at the start.
  auto r = runRastelo(shippedDisk(), "\"m\" Enter");
  EXPECT_EQ(r.text(14, 52, 28), " Cambio Monocromatico/Colore");
  EXPECT_EQ(r.at(2, 52).attr, 0x07);
}

// The main menu of a session whose officials archive went away (or was damaged) after the
// start-up check.
pc::testing::RunResult menuWithoutOfficials(const std::string& keys, bool damaged = false) {
  pc::testing::RunOptions options;
  options.disk = shippedDisk();
  options.keys = keys;
  return pc::testing::runHeadless(
      [damaged](pc::Machine& m) {
        Session s(m);
        // Calling runMainMenu directly skips the start-up steps, so the colour mode is set by hand
        // and the keys must not begin with kToMainMenu.
        s.screen.setColourMode(true);
        if (damaged) {
          // The damaged file still exists but has no valid header, so opening it fails for a
          // different reason than a missing file does.
          m.disk().writeFile("DIRIGENT.SPR", "not an archive");
        } else {
          std::filesystem::remove(m.disk().root() / "DIRIGENT.SPR");
        }
        runMainMenu(s);
        return 0;
      },
      options);
}

TEST(MainMenu, AnArchiveThatWillNotOpenShowsTheKitsReasonAloneAndWaitsForAKey) {
  // The kit's error line alone does not wait, and the menu's redraw would wipe it unread; nothing
  // was opened, so nothing is closed and no creation error follows it.
  struct Case {
    bool damaged;
    std::string line;
  };
  const Case cases[] = {{false, "ERROR: 2 File not found"}, {true, "ERROR: 115 File is not a valid DBF file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto r = menuWithoutOfficials("Down Down Enter", c.damaged);
    // The keys run out while the program is still waiting, which proves that the error holds the
    // screen until a key is pressed.
    EXPECT_TRUE(r.stoppedWaiting);
    EXPECT_EQ(r.text(25, 1, static_cast<int>(c.line.size())), c.line);
    // Row 21 stays blank because no second message may follow the kit's own on row 25.
    EXPECT_EQ(r.text(21, 1, 50), std::string(50, ' '));
    EXPECT_EQ(r.text(22, 1, 31), "Premere un tasto per continuare");
    EXPECT_EQ(r.sounds.size(), 1u);
    // One more Enter only dismisses the message: item 3 is still selected, the key help is back on
    // row 25, and the count of one beep shows that the archive was not tried again.
    auto after = menuWithoutOfficials("Down Down Enter Enter", c.damaged);
    EXPECT_EQ(selectedItem(after), 3);
    EXPECT_EQ(after.text(25, 1, 6), "↑↓ Hom");
    EXPECT_EQ(after.sounds.size(), 1u);
  }
}

TEST(MainMenu, F10EndsTheProgramOnAClearedScreen) {
  auto disk = shippedDisk();
  auto r = runRastelo(disk, kToMainMenu + "Down Enter F10 F10");
  // The program has returned by itself with status 0, rather than being stopped for lack of keys.
  EXPECT_FALSE(r.stoppedWaiting);
  EXPECT_EQ(r.status, 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(r.row(row), std::string(80, ' ')) << row;
}

TEST(MainMenu, CursorHiddenWhileRunningShownAtTheEnd) {
  // The cursor as the program leaves it: waiting in the menu, or ended with F10.
  auto cursorWhenStopped = [](const std::string& keys) {
    // Declared outside the run because the machine is only at hand inside the callback, while the
    // answer is needed after runHeadless returns.
    bool visible = false;
    pc::testing::RunOptions options;
    options.disk = shippedDisk();
    options.keys = keys;
    pc::testing::runHeadless(
        [&](pc::Machine& m) {
          try {
            int status = rastelo::run(m);
            visible = m.video().cursorVisible();
            return status;
          } catch (...) {
            // Running out of keys leaves run() by an exception, so the cursor is read here as
            // well. The exception is thrown again for runHeadless, which has to see it to end the
            // run as a stop.
            visible = m.video().cursorVisible();
            throw;
          }
        },
        options);
    return visible;
  };
  EXPECT_FALSE(cursorWhenStopped(kToMainMenu));
  EXPECT_TRUE(cursorWhenStopped(kToMainMenu + "F10"));
}

}  // namespace
