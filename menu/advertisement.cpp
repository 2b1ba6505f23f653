/*
 * Keeps the advertisement as a table of lines and shows it a page at a time in the right panel.
 * The session's advertIndex carries the place from call to call: each call draws 17 rows from it
 * and moves it on, so repeated calls go round the pages. Lines are centred when drawn, not in the
 * table.
 */
#include "menu/advertisement.hpp"

#include <algorithm>
#include <string>

#include "menu/session.hpp"
#include "menu/state_file.hpp"
#include "pc/runtime/number_format.hpp"

namespace menu {

const std::array<std::string_view, kAdvertLineCount>& advertisementLines() {
  static constexpr auto lines = std::to_array<std::string_view>({
      "",
      // first page: lines 1 to 17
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
      // second page: lines 18 to 33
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
  });
  static_assert(lines.size() == kAdvertLineCount);
  static_assert(std::count(lines.begin() + 1, lines.end(), std::string_view{}) == 9, "nine spacer lines");
  return lines;
}

void drawAdvertPanel(Session& session) {
  const auto& lines = advertisementLines();
  const ColourSet& c = session.colours();
  session.writer.color(c.titles, c.background);
  for (int i = 0; i < kAdvertRows; ++i) {
    int index = session.advertIndex + i;
    std::string text;
    if (index > kLastAdvertLine) {
      text.assign(36, ' ');
    } else {
      // centred in 35 or 36 columns, as the halves fall
      std::string_view line = lines[static_cast<size_t>(index)];
      double n = static_cast<double>(line.size());
      // A line of 8 characters gets 14 before and 13.5 rounded to 14 after, 36 columns in all; one
      // of 19 gets 8.5 rounded to 8, then 8, so 35.
      long before = std::max(0L, pc::roundHalfEven((36 - n) / 2));
      long after = std::max(0L, pc::roundHalfEven((35 - n) / 2));
      text = std::string(static_cast<size_t>(before), ' ') + std::string(line) + std::string(static_cast<size_t>(after), ' ');
    }
    printAt(session, 7 + i, 42, text);
  }
  session.advertIndex += kAdvertRows;
  // From 1 the index goes to 18, then to 35, which sends it back to 1.
  if (session.advertIndex > kLastAdvertLine) session.advertIndex = 1;
}

}  // namespace menu
