/*
 * Draws the title page once and waits for one key, which decides the returned choice. The sound
 * switch, speed, last score and record are only read from the game, so the page shows them as they
 * stand when it opens. A colour set on the writer holds until the next color() call, so moving a
 * print can change its colour.
 */
#include "pastuga/title_screen.hpp"

#include "pastuga/banner.hpp"
#include "pastuga/game.hpp"
#include "pastuga/pacing.hpp"
#include "pastuga/screen_layout.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/pause.hpp"
#include "pc/runtime/text_writer.hpp"

namespace pastuga {

using namespace pc::literals;

namespace {

constexpr int kTwoColourMode = 6;
// Blinking yellow is yellow plus 16: 14 + 16 = 30.
constexpr int kLightBlue = 9, kGreen = 2, kLightMagenta = 13, kYellow = 14, kYellowBlinking = 30;

void tenBlanksThen(pc::TextWriter& w, std::string_view line) {
  w.print("          "_cp437);
  w.printLine(line);
}

}  // namespace

TitleChoice titleScreen(Game& game) {
  pc::Machine& machine = game.machine;
  // Through the two-colour graphics mode and back: the display is text again, whatever it was.
  game.g.setMode(kTwoColourMode);
  game.g.setMode(kTextMode);
  pc::TextWriter w(machine);
  w.color(7, 0);
  w.cls();
  // Printing runs on from row 2: the first line on 2, the banner on 4 to 9, the last two lines on
  // 12 and 14. While no banner line wraps, this stays above the fixed rows from 16 on.
  w.locate(2, 1);
  w.showCursor(false);
  w.color(kLightBlue, 0);
  tenBlanksThen(w, "            Gruppo editoriale Morvena presenta          "_cp437);
  w.printLine();
  w.color(kGreen, 0);
  for (int line = 0; line < 6; ++line) tenBlanksThen(w, bannerLine(line));
  w.printLine();
  w.printLine();
  w.color(kLightBlue, 0);
  tenBlanksThen(w, "                           di                        "_cp437);
  w.printLine();
  tenBlanksThen(w, "                  Squadra Quintara                   "_cp437);

  w.locate(16, 30);
  w.color(kLightMagenta, 0);
  // Both texts are 17 characters wide, so the line keeps its place in either state.
  w.print(game.soundOn == 1 ? " suono  attivato "_cp437 : "suono disattivato"_cp437);
  w.locate(17, 34);
  w.print("Velocita:"_cp437);
  w.print(pc::printedNumber(game.speedSetting));
  w.color(kYellowBlinking, 0);
  w.locate(21, 25);
  w.print("PREMI UN TASTO PER INIZIARE"_cp437);
  w.color(kYellow, 0);
  w.locate(18, 10);
  w.print("Ultimo punteggio:"_cp437);
  w.print(pc::printedNumber(game.score));
  w.locate(18, 52);
  w.print("Record:"_cp437);
  w.print(pc::printedNumber(game.records.recordScores[9]));
  w.locate(23, 22);
  w.print("premi lo spazio per le istruzioni"_cp437);

  const auto key = pc::keyWithin(machine, kTitleWait);
  // The empty result is tested first, as the key may be read only when one came.
  return !key || key->ch == ' ' ? TitleChoice::Options : TitleChoice::Game;
}

}  // namespace pastuga
