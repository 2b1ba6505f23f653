#include <gtest/gtest.h>

#include "menu/advertisement.hpp"
#include "menu/menu.hpp"
#include "menu/tests/menu_test_support.hpp"

namespace {

using namespace menu_test;

// The piece is a string and not a char because a box-drawing character takes several bytes.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// The disk's advertisement, line 0 (always empty) to 33.
const char* const kAdvertisement[34] = {
    "",
    "QUINTARA",
    "",
    "la rivista che ogni due mesi",
    "porta a casa tua un disco",
    "pieno di programmi pronti",
    "da usare sul tuo PC.",
    "",
    "In ogni numero: giochi,",
    "programmi di gestione,",
    "didattica e utilita'.",
    "",
    "Tutti i programmi sono",
    "spiegati e commentati",
    "nelle pagine della rivista.",
    "",
    "Cerca Quintara",
    "in tutte le edicole!",
    "ABBONATI A QUINTARA",
    "",
    "Sei numeri della rivista",
    "con il disco programmi",
    "a sole 64.000 lire.",
    "",
    "In regalo agli abbonati",
    "due dischi vergini da 3,5\"",
    "",
    "Scegli la voce",
    "\"Abbonamento automatico\":",
    "la tua stampante scrivera'",
    "la lettera per te.",
    "",
    "Quintara ti aspetta!",
    "",
};

// A line centred as the panel does it: (36 - n) / 2 blanks before and (35 - n) / 2 after, halves
// going to the even neighbour; for a line of n letters one of the two is a half exactly.
std::string centred(const std::string& line) {
  // With n = 25 the halves are 5.5 and 5, which gives 6 + 25 + 5 = 36 cells. With n = 28 they are
  // 4 and 3.5, which gives 4 + 28 + 4 = 36. With n = 26 they are 5 and 4.5, which gives 5 + 26 + 4
  // = 35, one cell short. A line must not be longer than 35 letters, or the second count turns
  // negative.
  const int n = static_cast<int>(line.size());
  // Takes twice the value, so an odd argument is a half and whole-number arithmetic stays exact:
  // 11 stands for 5.5 and gives 6, 9 stands for 4.5 and gives 4.
  auto halfEven = [](int twice) { return twice % 2 == 0 ? twice / 2 : (twice / 2) % 2 == 0 ? twice / 2 : twice / 2 + 1; };
  return std::string(static_cast<size_t>(halfEven(36 - n)), ' ') + line + std::string(static_cast<size_t>(halfEven(35 - n)), ' ');
}

// The advertisement panel shows the page starting at this line.
::testing::AssertionResult panelStartsAt(const RunResult& r, int first) {
  for (int i = 0; i < 17; ++i) {
    int index = first + i;
    std::string expected = index <= 33 ? centred(kAdvertisement[index]) : std::string(36, ' ');
    // Reads as many cells as the centred line has, 35 or 36, so the cell after a 35-column line is
    // not compared.
    std::string shown = r.text(7 + i, 42, static_cast<int>(expected.size()));
    if (shown != expected)
      return ::testing::AssertionFailure() << "row " << 7 + i << " shows \"" << shown << "\", not \"" << expected << '"';
  }
  return ::testing::AssertionSuccess();
}

// Entry `selected` is the black-on-highlight bar, every other title in the title colour.
::testing::AssertionResult highlightOn(const RunResult& r, int selected, uint8_t bar, uint8_t title) {
  // All seven titles are checked, so a bar left behind by a move fails as well as a missing one.
  for (int entry = 0; entry < 7; ++entry) {
    auto ok = hasAttribute(r, 7 + entry, 10, 23, entry == selected ? bar : title);
    if (!ok) return ok;
  }
  return ::testing::AssertionSuccess();
}

TEST(SelectionScreen, FirstStartOnAColourAdapter) {
  auto r = runMenu("");
  ASSERT_TRUE(r.stoppedWaiting);
  // The frame takes 79 columns, 1 + 38 + 1 + 38 + 1, with the divider in column 40. Column 80 and
  // row 25 stay blank.
  EXPECT_EQ(r.text(1, 1, 80), "╔" + repeat("═", 38) + "╤" + repeat("═", 38) + "╗ ");
  EXPECT_EQ(r.text(24, 1, 80), "╚" + repeat("═", 38) + "╧" + repeat("═", 38) + "╝ ");
  EXPECT_EQ(r.text(19, 1, 40), "╟" + repeat("─", 38) + "┤");
  EXPECT_EQ(r.text(6, 40, 40), "├" + repeat("─", 38) + "╢");
  // Rows 6 and 19 are left out because a horizontal rule meets the divider there.
  for (int row : {2, 5, 7, 18, 20, 23}) EXPECT_EQ(r.text(row, 1, 1) + r.text(row, 40, 1) + r.text(row, 79, 1), "║│║") << row;
  EXPECT_EQ(r.row(25), std::string(80, ' '));

  EXPECT_EQ(r.text(2, 15, 10), "Numero  4 ");
  EXPECT_EQ(r.text(3, 8, 23), " Agosto - Settembre '89");
  EXPECT_EQ(r.text(2, 49, 8), "Quintara");
  EXPECT_EQ(r.text(4, 51, 16), "la prima rivista");
  EXPECT_EQ(r.text(5, 46, 27), "con disco programmi da 3,5\"");
  EXPECT_EQ(r.text(20, 4, 18), "usa le frecce per ");
  EXPECT_EQ(r.text(21, 4, 25), "selezionare il programma.");
  EXPECT_EQ(r.text(22, 4, 22), "RETURN per confermare.");
  EXPECT_EQ(r.text(23, 4, 33), "Premi <C>olore o <M>onocromatico.");
  const char* titles[] = {"Didattica: Bremola     ", "Gioco: Pastuga         ", "Societa' sportive      ",
                          "Gestione campionato    ", "L'INPS e la maternita' ", "Abbonamento automatico ",
                          "FINE                   "};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.text(7 + i, 10, 23), titles[i]);

  // lines of 8, 28 and 25 characters centred in the panel's 36 columns
  EXPECT_EQ(r.text(7, 42, 36), std::string(14, ' ') + "QUINTARA" + std::string(14, ' '));
  EXPECT_EQ(r.text(9, 42, 36), std::string(4, ' ') + "la rivista che ogni due mesi" + std::string(4, ' '));
  EXPECT_EQ(r.text(10, 42, 36), std::string(6, ' ') + "porta a casa tua un disco" + std::string(5, ' '));
  EXPECT_TRUE(panelStartsAt(r, 1));

  EXPECT_TRUE(hasAttribute(r, 25, 1, 80, 0x15));  // cleared in magenta on blue
  EXPECT_TRUE(hasAttribute(r, 1, 1, 79, 0x1F));
  EXPECT_TRUE(hasAttribute(r, 19, 1, 40, 0x1F));
  EXPECT_TRUE(hasAttribute(r, 20, 4, 18, 0x1A));
  EXPECT_TRUE(hasAttribute(r, 2, 15, 10, 0x1A));
  EXPECT_TRUE(hasAttribute(r, 2, 49, 8, 0x1A));
  EXPECT_TRUE(hasAttribute(r, 7, 42, 36, 0x1E));
  // black on light green: the bright background is the attribute's top bit
  EXPECT_TRUE(highlightOn(r, 0, 0x20, 0x1E));
}

TEST(SelectionScreen, MonochromeStartsFromTheAdapterWhenTheStateFileIsMissingOrShort) {
  // The empty text stands for a missing file, since an empty path makes the run take a fresh disk.
  // The other file holds one number where two are needed and counts as missing too.
  for (std::string ini : {"", " 0 \r\n"}) {
    auto r = runMenu("", monoProfile(), ini.empty() ? std::filesystem::path{} : diskWith("MENU.INI", ini));
    SCOPED_TRACE(ini);
    EXPECT_EQ(r.text(2, 15, 10), "Numero  4 ");
    EXPECT_TRUE(hasAttribute(r, 25, 1, 80, 0x07));
    EXPECT_TRUE(hasAttribute(r, 1, 1, 79, 0x07));
    EXPECT_TRUE(hasAttribute(r, 21, 4, 25, 0x07));
    EXPECT_TRUE(hasAttribute(r, 3, 8, 23, 0x0F));
    EXPECT_TRUE(hasAttribute(r, 8, 42, 36, 0x0F));
    EXPECT_TRUE(highlightOn(r, 0, 0x70, 0x0F));
    EXPECT_TRUE(panelStartsAt(r, 1));
  }
}

TEST(SelectionScreen, StateFileOutOfRangeGivesMonochromeAndLineZero) {
  // 5 is neither 0 nor 1, and 40 lies past the last line, 33. The three runs share this disk, and
  // the one that writes menu.ini comes last, so each starts from these two numbers.
  auto disk = diskWith("menu.ini", "5\r\n40\r\n");
  auto shown = runMenu("", {}, disk);
  EXPECT_TRUE(highlightOn(shown, 0, 0x70, 0x0F));
  EXPECT_EQ(shown.text(7, 42, 36), std::string(36, ' '));
  EXPECT_TRUE(panelStartsAt(shown, 0));

  auto next = runMenu("\"C\"", {}, disk);
  EXPECT_TRUE(highlightOn(next, 0, 0x20, 0x1E));
  EXPECT_TRUE(panelStartsAt(next, 17));

  auto ended = runMenu(chooseEntry(6), {}, disk);
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.file("menu.ini"), " 1 \r\n 17 \r\n 0 \r\n");
}

TEST(SelectionScreen, ThePanelTurnsItsPageAfterEighteenSeconds) {
  struct Case {
    const char* keys;
    int firstLine;
  };
  // The page turns at 18 and again at 36 seconds, and the waits lie on both sides of each. In the
  // last case a move of the highlight leaves the page as it is.
  const Case cases[] = {{"wait:17", 1}, {"wait:19", 18}, {"wait:35", 18}, {"wait:37", 1}, {"wait:19 Down", 18}};
  for (const auto& c : cases) {
    // The short idle limit keeps the end of the run near the wait: 17 + 0.5 is still before the
    // turn, while the default 5 seconds would carry the run past it.
    auto r = pc::testing::runHeadless(menu::run, {.keys = c.keys, .idleLimit = 0.5});
    EXPECT_TRUE(panelStartsAt(r, c.firstLine)) << c.keys;
  }
  // the time of day going back to 0 at midnight does not stop the panel
  auto midnight = pc::testing::runHeadless(menu::run, {.keys = "wait:19", .idleLimit = 0.5, .startTime = 86400 - 10});
  // The start is 10 seconds before midnight, so the turn falls 8 seconds into the new day.
  EXPECT_TRUE(panelStartsAt(midnight, 18));
  // the second page ends with a blank row; a 26-character line is centred in 35 columns
  auto r = runMenu("wait:19", {}, {}, 0.5);
  EXPECT_EQ(r.text(23, 42, 36), std::string(36, ' '));
  EXPECT_EQ(r.text(14, 42, 36), std::string(5, ' ') + "due dischi vergini da 3,5\"" + std::string(5, ' '));
}

TEST(SelectionScreen, ColourAndMonochromeKeysRedrawTheScreen) {
  struct Case {
    const char* keys;
    uint8_t bar, title, frame;
    int firstLine;
  };
  const Case cases[] = {
      {"Down Down \"m\"", 0x70, 0x0F, 0x07, 18},
      {"Down \"M\" \"c\"", 0x20, 0x1E, 0x1F, 1},
      {"\"C\"", 0x20, 0x1E, 0x1F, 18},
  };
  for (const auto& c : cases) {
    auto r = runMenu(c.keys);
    SCOPED_TRACE(c.keys);
    // A redraw puts the highlight back on entry 0, whatever the Downs before it had reached.
    EXPECT_TRUE(highlightOn(r, 0, c.bar, c.title));
    EXPECT_TRUE(hasAttribute(r, 24, 1, 79, c.frame));
    EXPECT_TRUE(panelStartsAt(r, c.firstLine));
  }
}

TEST(SelectionScreen, HighlightMovesWithArrowsAndDigitsWithoutWrapping) {
  struct Case {
    const char* keys;
    int selected;
  };
  // The digit 2 moves down and 8 moves up, so "2282" goes 1, 2, 1, 2. Up on the first entry and
  // Down on the last stay where they are, and the keys of the last case do nothing after its Down.
  const Case cases[] = {
      {"Up", 0},
      {"Down", 1},
      {"Down Down Up", 1},
      {"\"2282\"", 2},
      {"Down Down Down Down Down Down Down Down", 6},
      {"Down \"x\" Left Right F1 Esc", 1},
  };
  for (const auto& c : cases) EXPECT_TRUE(highlightOn(runMenu(c.keys), c.selected, 0x20, 0x1E)) << c.keys;
}

TEST(SelectionScreen, AltF10ShowsTheVersionBoxUntilAKey) {
  auto r = runMenu("Down Alt+F10");
  EXPECT_EQ(r.text(10, 27, 27), "┌" + repeat("─", 25) + "┐");
  EXPECT_EQ(r.text(11, 27, 27), "│" + std::string(25, ' ') + "│");
  EXPECT_EQ(r.text(16, 27, 27), "└" + repeat("─", 25) + "┘");
  EXPECT_EQ(r.text(12, 35, 15), " Quintara  MENU");
  EXPECT_EQ(r.text(13, 35, 12), "Versione 1.1");
  // Trimmed because only the wording is checked here, not the column it starts in.
  EXPECT_EQ(trimmed(r.text(14, 28, 25)), "Redazione Quintara");
  EXPECT_TRUE(hasAttribute(r, 10, 27, 27, 0x1C));
  EXPECT_TRUE(hasAttribute(r, 12, 28, 25, 0x1C));

  auto after = runMenu("Down Alt+F10 Space");
  // Row 15 lay inside the box. Once it is closed, column 27 + 13 = 40 shows the divider again,
  // with blanks before it.
  EXPECT_EQ(after.text(15, 27, 14), std::string(13, ' ') + "│");
  // Closing the box redraws the whole screen, so the Down is lost and the panel has turned its
  // page.
  EXPECT_TRUE(highlightOn(after, 0, 0x20, 0x1E));
  EXPECT_TRUE(panelStartsAt(after, 18));
}

}  // namespace
