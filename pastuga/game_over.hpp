#pragma once
namespace pastuga {

struct Game;

// After the last life: the name of a score that enters the table, the table saved, the end
// message. A failed save ends the program with its report.
void gameOver(Game& game);

}  // namespace pastuga
