/*
 * Shows the score table and a four-entry menu while the instructions scroll along the bottom, and
 * returns what the player chose. The outer loop runs one pass of the scroll at a time: a key ends
 * the pass early and is acted on, while a pass that runs out without a key starts the
 * demonstration. The scroll position survives a key, so the text goes on from where it stopped.
 * Speed and sound are changed directly in Game and stay set after the screen is left.
 */
#include "pastuga/option_screen.hpp"

#include <optional>
#include <string>

#include "pastuga/game.hpp"
#include "pastuga/pacing.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/text_writer.hpp"

namespace pastuga {

using namespace pc::literals;

namespace {

constexpr int kBlack = 0, kGrey = 7, kLightBlue = 9, kLightRed = 12;
constexpr int kLastPosition = 254;  // the scroll's last start position
constexpr int kShown = 65;          // characters of the instructions on show
constexpr char kRightPointer = pc::cp437(U'►'), kLeftPointer = pc::cp437(U'◄');

// For the entries below the first: each printLine moves down a row, so they land on rows 16 to 18,
// where pointers expects them as 14 + menuItem.
void thirtyBlanksThen(pc::TextWriter& w, std::string_view line) {
  w.print(std::string(30, ' '));
  w.printLine(line);
}

void drawScreen(Game& game, pc::TextWriter& w) {
  w.color(kGrey, kBlack);
  w.cls();
  w.color(kLightBlue, kBlack);
  w.locate(1, 24);
  w.print("P U N T E G G I  M I G L I O R I"_cp437);
  w.color(kLightRed, kBlack);
  for (int i = 10; i >= 1; --i) {
    // Entry 10, the best, goes to row 3 and entry 1 to row 12.
    w.locate(13 - i, 29);
    w.print(game.records.recordNames[static_cast<size_t>(i - 1)]);
    w.locate(13 - i, 43);
    w.print(pc::printedNumber(game.records.recordScores[static_cast<size_t>(i - 1)]));
  }
  w.color(kGrey, kBlack);
  w.locate(15, 30);
  w.printLine("  INIZIO  GIOCO  "_cp437);
  thirtyBlanksThen(w, std::string("    VELOCITA"_cp437) + pc::printedNumber(game.speedSetting));
  thirtyBlanksThen(w, game.soundOn == 1 ? " SUONO  ATTIVATO"_cp437 : "SUONO DISATTIVATO "_cp437);
  thirtyBlanksThen(w, "      FINE"_cp437);
}

// The instructions from a 1-based position, as many of the 65 as the text still has.
void showInstructions(pc::TextWriter& w, const std::string& text, int position) {
  w.locate(24, 5);
  w.showCursor(false);
  w.color(kLightRed, kBlack);
  w.print(std::string_view(text).substr(static_cast<size_t>(position - 1), kShown));
  w.color(kBlack, kBlack);
  w.locate(6, 12);
}

void pointers(pc::TextWriter& w, int menuItem, char right, char left) {
  w.color(kGrey, kBlack);
  w.locate(14 + menuItem, 30);
  w.print(std::string(1, right));
  w.locate(14 + menuItem, 48);
  w.print(std::string(1, left));
}

}  // namespace

std::string marquee() {
  // The 55 blanks at the end fill positions 251 to 305. From start position 242 on fewer than 65
  // characters are left, and the cells no longer rewritten are then already blank.
  return std::string(30, ' ') + std::string("Usa i tasti del cursore per muovere l'omino e lo spazio per "_cp437) +
         std::string("dare i calci alle uova. Usa le frecce per scegliere l'opzione"_cp437) +
         std::string(" e lo spazio per settarla. Durante il gioco premi "_cp437) +
         std::string("la P per la pausa e la F per uscire dal programma"_cp437) + std::string(55, ' ');
}

OptionChoice optionScreen(Game& game) {
  pc::Machine& machine = game.machine;
  pc::TextWriter w(machine);
  const std::string instructions = marquee();
  drawScreen(game, w);
  int menuItem = 1;
  int position = 0;
  game.idlePasses = 0;
  while (true) {
    // Drops keys typed ahead, so that a held key does not run through several menu steps.
    machine.discardKeys();
    std::optional<pc::Key> key;
    // Steps on fixed times, so the polls do not stretch the pass.
    double stepEnd = machine.clock().elapsed();
    while (position < kLastPosition && !key) {
      key = machine.pollKey();
      position += 1;
      showInstructions(w, instructions, position);
      stepEnd += kScrollStep;
      double left = stepEnd - machine.clock().elapsed();
      // A key cuts the step short; the next turn takes it.
      if (!key && left > 0) machine.waitForKey(left);
    }
    if (position > kLastPosition - 1) {
      position = 0;
      game.idlePasses += 1;
    }
    // Follows the count above, so a key taken in the very last step still cancels the idle pass.
    if (key) game.idlePasses = 0;
    // Removes the pointers before menuItem can change. It also sets grey again for the reprints
    // below, since showInstructions leaves black on black.
    pointers(w, menuItem, ' ', ' ');
    if (key && key->extended() && key->scan == pc::keys::kUp && menuItem > 1) menuItem -= 1;
    if (key && key->extended() && key->scan == pc::keys::kDown && menuItem < 4) menuItem += 1;
    if (key && key->ch == ' ') {
      switch (menuItem) {
        case 1: return OptionChoice::Game;
        case 2:
          // Runs from 1 to 10 and then back to 1.
          game.speedSetting = game.speedSetting == 10 ? 1 : game.speedSetting + 1;
          w.locate(16, 30);
          w.print(std::string("     VELOCITA"_cp437) + pc::printedNumber(game.speedSetting));
          break;
        case 3:
          game.soundOn = 1 - game.soundOn;
          w.locate(17, 30);
          w.print(game.soundOn == 1 ? "  SUONO  ATTIVATO  "_cp437 : " SUONO DISATTIVATO "_cp437);
          break;
        default:
          w.color(kGrey, kBlack);
          w.cls();
          return OptionChoice::End;
      }
    }
    pointers(w, menuItem, kRightPointer, kLeftPointer);
    if (game.idlePasses >= 1) {
      // The demonstration's frame count in playFrame uses the same field.
      game.idlePasses = 1;
      return OptionChoice::Demonstration;
    }
  }
}

}  // namespace pastuga
