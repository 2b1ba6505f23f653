/*
 * Paints the opening screen: two words in large letters made of block characters, a version line,
 * and no cursor. showTitleScreen places the words; bigWord copies each letter's rows from the
 * glyph table into an 80-column text grid, adds the shade there, then sends only the non-blank
 * cells to the screen. Nothing is cleared here, so whatever stood between the strokes stays until
 * a caller wipes it.
 */
#include "torvino/title_screen.hpp"

#include <array>
#include <string>
#include <vector>

#include "pc/machine/cp437.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

struct Glyph {
  char letter;
  std::vector<pc::Cp437Text> rows;  // each row as wide as the glyph with its gap
};

// Six rows from the top of the capitals; "p" reaches two rows further down.
const std::vector<Glyph>& glyphs() {
  static const std::vector<Glyph> kGlyphs{
      {'G', {" ▄████▄ "_cp437, "██▀  ▀▀ "_cp437, "██      "_cp437, "██  ▄▄▄ "_cp437, "▀█▄  ██ "_cp437, " ▀████▀ "_cp437}},
      {'C', {" ▄████▄ "_cp437, "██▀  ▀█ "_cp437, "██      "_cp437, "██      "_cp437, "▀█▄  ▄█ "_cp437, " ▀████▀ "_cp437}},
      {'e', {"       ", "       ", "▄████▄ "_cp437, "██▄▄██ "_cp437, "██▀▀▀▀ "_cp437, "▀████▀ "_cp437}},
      {'s', {"       ", "       ", "▄█████ "_cp437, "▀██▄▄  "_cp437, "  ▀▀██ "_cp437, "█████▀ "_cp437}},
      {'t', {" ██   "_cp437, " ██   "_cp437, "█████ "_cp437, " ██   "_cp437, " ██▄▄ "_cp437, "  ▀▀▀ "_cp437}},
      {'i', {"██ "_cp437, "   ", "██ "_cp437, "██ "_cp437, "██ "_cp437, "██ "_cp437}},
      {'o', {"       ", "       ", "▄████▄ "_cp437, "██  ██ "_cp437, "██  ██ "_cp437, "▀████▀ "_cp437}},
      {'n', {"       ", "       ", "██▀▀█▄ "_cp437, "██  ██ "_cp437, "██  ██ "_cp437, "██  ██ "_cp437}},
      {'a', {"       ", "       ", "▀▀▀▀█▄ "_cp437, "▄▄▄▄██ "_cp437, "██  ██ "_cp437, "▀████▀ "_cp437}},
      {'m',
       {"            ", "            ", "██▀▀█▄▀▀▀█▄ "_cp437, "██  ██   ██ "_cp437, "██  ██   ██ "_cp437, "██  ██   ██ "_cp437}},
      {'p',
       {"       ", "       ", "██▀▀█▄ "_cp437, "██  ██ "_cp437, "██▄▄█▀ "_cp437, "██     "_cp437, "██     "_cp437,
        "██     "_cp437}},
  };
  return kGlyphs;
}

// Held as uint8_t because these codes lie above 127, where a plain char may be negative and would
// not compare equal.
constexpr auto kFull = static_cast<uint8_t>(pc::cp437(U'█')), kLower = static_cast<uint8_t>(pc::cp437(U'▄')),
               kShade = static_cast<uint8_t>(pc::cp437(U'░'));

// Draws the word from (top, left) with a light shade below and right of the strokes.
void bigWord(ui::Ui& ui, const char* word, int top, int left) {
  constexpr int kRows = 8;
  std::array<std::string, kRows> grid;
  for (auto& row : grid) row.assign(80, ' ');
  int col = left;
  for (const char* w = word; *w; ++w) {
    for (const auto& g : glyphs()) {
      // A letter without a glyph draws nothing and takes no width.
      if (g.letter != *w) continue;
      int width = 0;
      for (size_t r = 0; r < g.rows.size(); ++r) {
        const pc::Cp437Text cells = g.rows[r];
        width = static_cast<int>(cells.size());
        // Replaces as many cells as it writes, so the row stays 80 long; this holds only while the
        // word ends by column 79.
        grid[r].replace(static_cast<size_t>(col), cells.size(), cells);
      }
      col += width;
    }
  }
  auto at = [&](int r, int c) { return static_cast<uint8_t>(grid[static_cast<size_t>(r)][static_cast<size_t>(c)]); };
  // Rows 6 and 7, the foot of the "p", get no shade. Shade is not among the characters tested, so
  // it never casts more of itself; upper half blocks cast none either.
  for (int r = 5; r >= 1; --r)
    for (int c = 79; c >= 1; --c)
      if (at(r, c) == ' ' && (at(r - 1, c - 1) == kFull || at(r - 1, c - 1) == kLower))
        grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = static_cast<char>(kShade);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < 80; ++c)
      if (at(r, c) != ' ') ui.screen.putChar(top + r, c, at(r, c), ui.colours.main());
}

}  // namespace

void showTitleScreen(ui::Ui& ui) {
  // The glyph widths 8+7+7+6+3+7+7+7 make 52, so this word covers columns 20 to 71; the next is 71
  // wide and covers 4 to 74.
  bigWord(ui, "Gestione", 4, 20);
  bigWord(ui, "Campionato", 13, 4);
  ui.screen.put(20, 61, "Versione 1.0", ui.colours.main());
  ui.screen.hideCursor();
}

}  // namespace torvino
