#include "pastuga/pastuga.hpp"

#include "pastuga/game.hpp"
#include "pastuga/play.hpp"
#include "pc/machine.hpp"
#include "pc/text_writer.hpp"
#include "pc/cp437.hpp"

namespace pastuga {

using namespace pc::literals;

namespace {

constexpr int kGraphicsMode = 4;  // 320 x 200, four colours
constexpr int kTextMode = 3;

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
  if (!game.g.setMode(kGraphicsMode)) return refuseWithoutGraphics(machine);
  game.images = createImages(game.g);
  game.demoMode = 0;
  startGame(game);
  game.g.setMode(kTextMode);
  return 0;
}

}  // namespace pastuga
