/*
 * Checks that the exit prompt fills the last of the 25 rows in the attribute already on the
 * screen, and that text standing on that row moves up instead of being covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "launcher/exit_prompt.hpp"

namespace {

std::string rowText(const pc::Video& v, int row) {
  std::string out;
  for (int c = 0; c < v.columns(); ++c) out += static_cast<char>(v.cell(row, c).ch);
  return out;
}

void put(pc::Video& v, int row, const std::string& text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i) v.writeCell(row, static_cast<int>(i), static_cast<uint8_t>(text[i]), attr);
}

TEST(ExitPrompt, RowTwentyFiveInTheScreensColourAndNothingCovered) {
  const std::string prompt = launcher::exitPrompt();
  struct Case {
    const char* what;
    int mode;
    bool lastRowUsed;
  };
  const Case cases[] = {{"blank last row", 3, false}, {"text on the last row", 3, true}, {"40 columns", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pc::Video v(pc::Adapter::Colour, 3);
    ASSERT_TRUE(v.setMode(c.mode));
    for (int r = 0; r < 25; ++r)
      for (int col = 0; col < v.columns(); ++col) v.writeCell(r, col, ' ', 0x1E);
    put(v, 20, "Arrivederci", 0x1E);
    if (c.lastRowUsed) put(v, 24, "Fine", 0x1E);
    launcher::showExitPrompt(v);
    // The prompt is padded with blanks to the full width, so no rest of the old row may show. The
    // difference is unsigned, so the prompt has to fit in 40 columns.
    EXPECT_EQ(rowText(v, 24), prompt + std::string(static_cast<size_t>(v.columns()) - prompt.size(), ' '));
    for (int col = 0; col < v.columns(); ++col) EXPECT_EQ(v.cell(24, col).attr, 0x1E) << col;
    // A used last row scrolls the screen by one: "Arrivederci" goes from row 20 to 19 and "Fine"
    // from 24 to 23.
    int shift = c.lastRowUsed ? 1 : 0;
    EXPECT_EQ(rowText(v, 20 - shift).substr(0, 11), "Arrivederci");
    if (c.lastRowUsed) {
      EXPECT_EQ(rowText(v, 23).substr(0, 4), "Fine");
    }
  }
}

}  // namespace
