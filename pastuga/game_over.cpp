/*
 * Ends a game: a score that enters the table gets a name and is saved before the closing message
 * appears. enterName picks letters with Left, Right and space alone, along a row of 28 places. The
 * name is asked for before enterScore runs, being its argument, and the records are written only
 * after that.
 */
#include "pastuga/game_over.hpp"

#include <string>

#include "pastuga/game.hpp"
#include "pastuga/pacing.hpp"
#include "pastuga/screen_layout.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/number_format.hpp"

namespace pastuga {

using namespace pc::literals;

namespace {

constexpr int kBlank = 27, kDone = 28;  // the picker's places after Z
constexpr size_t kLongestName = 10;

// The two pixel rows under the picker's character at the cursor.
void cursorBar(Game& game, int nameCursor, int colour) {
  // Place 1 gives x 32 to 39, under the A; text row 8 ends at pixel 63.
  game.g.filledBox(8 * nameCursor + 24, 64, 8 * nameCursor + 31, 65, colour);
}

std::string enterName(Game& game) {
  pc::Graphics& g = game.g;
  std::string playerName;
  g.locate(6, 11);
  g.print("scrivi il tuo nome"_cp437);
  g.locate(8, 5);
  g.print("ABCDEFGHIJKLMNOPQRSTUVWXYZ fine"_cp437);
  g.locate(15, 10);
  g.print("hai fatto"_cp437);
  g.print(pc::printedNumber(game.score));
  g.print("punti"_cp437);
  int nameCursor = 1;
  cursorBar(game, nameCursor, 1);
  while (true) {
    pc::Key key = game.machine.readKey();
    cursorBar(game, nameCursor, 0);
    if (key.extended() && key.scan == pc::keys::kLeft && nameCursor > 1) nameCursor -= 1;
    if (key.extended() && key.scan == pc::keys::kRight && nameCursor < kDone) nameCursor += 1;
    if (key.ch == ' ') {
      if (nameCursor == kDone) return playerName;
      // Place 3 gives 'A' + 2, which is C.
      playerName += nameCursor == kBlank ? ' ' : static_cast<char>('A' + nameCursor - 1);
      g.locate(11, 13);
      g.print(playerName);
      // The tenth character ends the entry without a move to the last place.
      if (playerName.size() == kLongestName) return playerName;
    }
    cursorBar(game, nameCursor, 1);
  }
}

}  // namespace

void gameOver(Game& game) {
  if (entersTable(game.records, game.score)) {
    enterScore(game.records, game.score, enterName(game));
    std::string problem = writeRecords(game.machine.disk(), game.records);
    if (!problem.empty()) {
      // Text mode comes first so that the report is not written on the graphics screen.
      game.g.setMode(kTextMode);
      game.machine.dosWrite(pc::utf8ToCp437(problem) + "\r\n");
      game.machine.exitProgram(1, problem);
    }
  }
  pc::Graphics& g = game.g;
  g.clear();
  g.locate(9, 10);
  g.print("HAI FATTO"_cp437);
  g.print(pc::printedNumber(game.score));
  g.print("PUNTI"_cp437);
  g.locate(11, 8);
  g.print("F I N E  D E L  G I O C O"_cp437);
  game.machine.sleep(kGameOverPause);
}

}  // namespace pastuga
