#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bremola_fixture.hpp"
#include "pc/testing/golden_screen.hpp"

namespace bremola::testing {
namespace {

// Packs the colours into a text-mode attribute byte, background in the high four bits: 4 on 7
// gives 7 * 16 + 4 = 116.
uint8_t attributeOf(int foreground, int background) { return static_cast<uint8_t>(background * 16 + foreground); }

TEST(MainMenu, FrameAndRightPane) {
  auto r = runBremola("\"4\"");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.text(1, 1, 1) + r.text(1, 40, 1) + r.text(1, 80, 1), "╔╦╗");
  EXPECT_EQ(r.text(5, 40, 3) + r.text(5, 80, 1), "╠══╣");
  EXPECT_EQ(r.text(23, 1, 1) + r.text(23, 40, 1) + r.text(23, 80, 1), "╚╩╝");
  EXPECT_EQ(r.text(12, 1, 1) + r.text(12, 40, 1) + r.text(12, 80, 1), "║║║");
  EXPECT_EQ(r.at(1, 2).attr, attributeOf(4, 0));
  // the credit lines in the small box, each within it
  EXPECT_EQ(r.text(2, 41, 39), "           Redazione Quintara          ");
  EXPECT_EQ(r.text(3, 41, 39), "         Squadra Quintara              ");
  EXPECT_EQ(r.text(4, 41, 39), "          Disco Quintara 1989          ");
  EXPECT_EQ(r.at(3, 50).attr, attributeOf(3, 0));
  EXPECT_EQ(r.text(7, 45, 27), " Curve di titolazione e pH ");
  EXPECT_EQ(r.at(7, 45).attr, attributeOf(0, 7));
  EXPECT_EQ(r.text(10, 42, 14), "1 - Calcolo pH");
  EXPECT_EQ(r.text(12, 42, 29), "2 - Acido forte  - Base forte");
  EXPECT_EQ(r.text(14, 42, 29), "3 - Acido debole - Base forte");
  EXPECT_EQ(r.text(16, 42, 8), "4 - Fine");
  EXPECT_EQ(r.at(16, 42).attr, attributeOf(7, 0));
  EXPECT_EQ(r.text(19, 55, 13), "Scegli (1-4) ");
}

// Five seconds a page on the machine clock: 1, 2, 3, 4 and page 1 again. The last key ends the
// program, which leaves the screen as it is.
TEST(MainMenu, PagesTurnWhileNoChoiceIsMade) {
  struct Case {
    const char* keys;
    const char* title;
    int row;
    const char* line;
  };
  // Waits end two seconds into a page: 22 s is four pages of 5 s plus 2. In the last case 3 + 4 =
  // 7 s gives page 2; if a key restarted the five seconds, page 1 would still show.
  const Case cases[] = {
      {"wait:2 \"4\"", " Acido f. - Base f. ", 4, "Poiche' gli acidi forti in soluzione"},
      {"wait:7 \"4\"", " Acido d. - Base f. ", 7, "       pH = 1/2 pKa - 1/2 log Ca    "},
      {"wait:12 \"4\"", "    AVVERTENZE      ", 18, "      [H+]^2 = Ka * (Ca - [H+])     "},
      {"wait:17 \"4\"", "    AVVERTENZE      ", 14, " Valori Ka            Valori Ca     "},
      {"wait:22 \"4\"", " Acido f. - Base f. ", 8, "espressa in eq/litro :   [H+] = Ca. "},
      // other keys are dropped: the pages go on as if none had been typed
      {"wait:3 \"x\" \"9\" Enter wait:4 \"4\"", " Acido d. - Base f. ", 14, "      pH = pKa + log Cs - log Ca    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto r = runBremola(c.keys);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.text(2, 11, 20), c.title);
    EXPECT_EQ(r.at(2, 11).attr, attributeOf(4, 7));
    // Pages 3 and 4 share a title, so only this line tells them apart.
    EXPECT_EQ(r.text(c.row, 3, 36), c.line);
    EXPECT_EQ(r.at(c.row, 3).attr, attributeOf(3, 0));
  }
}

TEST(MainMenu, EveryPageFillsItsPaneWithinTheFrame) {
  for (int page = 1; page <= 4; ++page) {
    // 5 * page - 2 gives 3, 8, 13 and 18 s, well inside each page's five seconds.
    auto r = runBremola("wait:" + std::to_string(5 * page - 2) + " \"4\"");
    for (int row = 2; row <= 22; ++row) EXPECT_EQ(r.text(row, 40, 1), row == 5 ? "╠" : "║") << "page " << page << " row " << row;
  }
}

// Each page leaves its own rows blank and writes every other row of the pane.
TEST(MainMenu, EachPageHasItsBlankRows) {
  const std::vector<int> blankRows[] = {
      {9, 11, 13, 15, 17, 19, 21},
      {21},
      {4, 15, 21},
      {4, 13, 15, 19, 20, 21},
  };
  for (int page = 1; page <= 4; ++page) {
    auto r = runBremola("wait:" + std::to_string(5 * page - 2) + " \"4\"");
    const auto& blank = blankRows[page - 1];
    for (int row = 4; row <= 21; ++row)
      EXPECT_EQ(r.text(row, 3, 36) == std::string(36, ' '), std::find(blank.begin(), blank.end(), row) != blank.end())
          << "page " << page << " row " << row << ": " << r.text(row, 3, 36);
  }
}

// The whole menu with each page, as a person reads it.
TEST(MainMenu, ScreensOfTheFourPages) {
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE(page);
    pc::testing::expectScreen(runBremola("wait:" + std::to_string(5 * page - 2) + " \"4\""),
                              std::filesystem::path(BREMOLA_SCREENS_DIR) / ("main_menu_page" + std::to_string(page) + ".txt"));
  }
}

}  // namespace
}  // namespace bremola::testing
