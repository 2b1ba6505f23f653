/*
 * Runs the whole program: reads the score table, sets up graphics and images, then cycles through
 * title, options and game. The table is read before the graphics mode is set, so a problem with it
 * is reported as plain DOS text. Only the End entry of the option screen leaves the loop; quitting
 * a game leads back to the title.
 */
#include "pastuga/pastuga.hpp"

#include "pastuga/game.hpp"
#include "pastuga/game_over.hpp"
#include "pastuga/option_screen.hpp"
#include "pastuga/play.hpp"
#include "pastuga/records.hpp"
#include "pastuga/screen_layout.hpp"
#include "pastuga/title_screen.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/text_writer.hpp"

namespace pastuga {

using namespace pc::literals;

namespace {

int refuseWithoutGraphics(pc::Machine& machine) {
  pc::TextWriter w(machine);
  w.color(7, 0);
  w.cls();
  w.locate(12, 19);
  w.print("Questo gioco richiede l'interfaccia grafica."_cp437);
  w.locate(14, 33);
  w.print("Premere un tasto"_cp437);
  machine.readKey();
  w.cls();
  return 1;
}

}  // namespace

int run(pc::Machine& machine) {
  Game game(machine);
  RecordsRead read = readRecords(machine.disk());
  if (!read.records) {
    machine.dosWrite(pc::utf8ToCp437(read.problem) + "\r\n");
    machine.exitProgram(1, read.problem);
  }
  game.records = *read.records;
  if (!game.g.setMode(kGameMode)) return refuseWithoutGraphics(machine);
  game.images = createImages(game.g);
  // Set once outside the loop, so the player's speed and sound carry over from game to game.
  game.soundOn = 0;
  game.speedSetting = 1;
  while (true) {
    // A demonstration in the previous round may have left this at 1.
    game.demoMode = 0;
    if (titleScreen(game) == TitleChoice::Options) {
      OptionChoice choice = optionScreen(game);
      if (choice == OptionChoice::End) return 0;
      game.demoMode = choice == OptionChoice::Demonstration ? 1 : 0;
    }
    if (startGame(game) == GameEnd::GameOver) gameOver(game);
  }
}

}  // namespace pastuga
