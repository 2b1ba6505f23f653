/*
 * Draws the frame, the status fields and the visible 310-wide slice of the world, with a small map
 * of the whole world beneath it. World x becomes screen x by subtracting viewOffset, and map x
 * through mapX. redrawView rebuilds the slice and the map from Game's state, so that state must be
 * up to date first. The man and the map markers are toggled instead: the same call at the same
 * place draws them and takes them off.
 */
#include "pastuga/screen_layout.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "pastuga/game.hpp"
#include "pc/machine/cp437.hpp"

namespace pastuga {

using namespace pc::literals;

namespace {

constexpr std::string_view kLetterNames[] = {"V"_cp437, "I"_cp437, "T"_cp437, "A"_cp437};

void mapFloorLines(pc::Graphics& g) {
  g.line(106, 161, 214, 161, 3);
  g.line(106, 174, 214, 174, 3);
  g.line(106, 185, 214, 185, 3);
}

bool inView(const Game& game, float worldX) { return game.viewOffset < worldX && worldX < game.viewOffset + 310; }

}  // namespace

void drawFixedLayout(Game& game) {
  pc::Graphics& g = game.g;
  g.box(0, 0, 319, 145, 1);
  g.box(5, 4, 314, 140, 1);
  // Colours the ring between the two boxes, which must both be closed before the fill.
  g.fill(2, 2, 1);
  g.box(100, 145, 220, 191, 2);
  g.box(105, 150, 215, 186, 2);
  g.fill(102, 146, 2);
  mapFloorLines(g);

  g.locate(20, 3);
  g.print("Punti:"_cp437);
  g.locate(21, 2);
  g.print("0000000"_cp437);
  showScore(game);
  g.locate(23, 3);
  g.print("Vite:"_cp437);
  showLives(game);

  g.box(246, 150, 282, 162, 1);
  for (int i = 0; i < 4; ++i) {
    if (!game.letters[static_cast<size_t>(i)]) continue;
    g.locate(20, 32 + i);
    g.print(kLetterNames[i]);
  }
  g.locate(22, 32);
  g.print("Energie"_cp437);
  drawEnergyBar(game);
}

void showScore(Game& game) {
  std::string digits = std::to_string(static_cast<long>(game.score));
  // Ends the number at column 8 over the seven zeros printed before: 150 starts at column 6 and
  // reads 0000150.
  game.g.locate(21, 9 - static_cast<int>(digits.size()));
  game.g.printLine(digits);
}

void showLives(Game& game) {
  game.g.locate(24, 4);
  game.g.printNumber(game.lives);
  game.g.locate(1, 1);
}

// At energy 50 the bar reaches from x 248 to 296. It only paints; the part lost by a shorter bar
// is not cleared here.
void drawEnergyBar(Game& game) { game.g.filledBox(248, 180, game.energy + 246, 187, 2); }

void drawViewBox(Game& game, int colour) { game.g.box(mapX(game.viewOffset), 151, mapX(game.viewOffset + 310), 186, colour); }

void toggleMan(Game& game) {
  int number = static_cast<int>(std::floor(game.manFrame));
  // Image 0 stands for no picture, as before the first frame of a level and after a lost life.
  if (number < 1 || number > 9) return;
  game.g.put(game.images.man[static_cast<size_t>(number)], game.manX, game.manY);
}

void toggleManMarker(Game& game) { game.g.put(game.images.dot3, mapX(game.viewOffset + game.manX), mapY(game.manY)); }

void redrawView(Game& game) {
  pc::Graphics& g = game.g;
  Enemies& e = game.enemies;
  // Blacks out the old markers on the map, because the calls at the end of this function toggle
  // them in again.
  for (Bubble& b : e.bubbles)
    if (b.bubbleActive) g.setPixel(mapX(b.bubbleX), mapY(5 + b.bubbleY), 0);
  if (e.walkerActive) g.setPixel(mapX(e.walkerX), e.walkerY * 4 / 15 + 153, 0);
  // Clearing the view below wipes the enemies' pictures, so they are marked as not drawn.
  e.walkerVisible = 0;
  for (Bubble& b : e.bubbles) b.bubbleDrawn = 0;

  g.filledBox(6, 5, 313, 134, 0);
  // The floor lines are painted whole, then the passages over them: with viewOffset 310 a passage
  // at 450 covers screen x 140 to 190.
  for (int y : {45, 90, 135}) g.filledBox(6, y, 313, y + 4, 3);
  const auto& passages = game.levels.passages(game.level);
  const auto& walls = game.levels.walls(game.level);
  for (int list = 0; list < 2; ++list)
    forEachEntry(passages[static_cast<size_t>(list)], [&](float p) {
      if (inView(game, p)) g.filledBox(p - game.viewOffset, 45 * list + 45, p - game.viewOffset + 50, 45 * list + 49, 2);
    });
  for (int floor = 0; floor < 3; ++floor)
    forEachEntry(walls[static_cast<size_t>(floor)], [&](float w) {
      if (inView(game, w)) g.filledBox(w - game.viewOffset, 45 * floor + 5, w - game.viewOffset + 5, 45 * floor + 45, 3);
    });

  // Closes the gaps left by an earlier level before this level's passages are cut into the map
  // lines.
  mapFloorLines(g);
  for (int list = 0; list < 2; ++list)
    forEachEntry(passages[static_cast<size_t>(list)],
                 [&](float p) { g.line(mapX(p), 13 * list + 161, p * 108 / 1240 + 109, 13 * list + 161, 0); });
  for (int floor = 0; floor < 3; ++floor)
    forEachEntry(walls[static_cast<size_t>(floor)],
                 [&](float w) { g.line(mapX(w), 13 * floor + 150, mapX(w), 12 * floor + 161, 3); });
  drawViewBox(game, 1);

  for (const Egg& egg : game.eggs)
    if (inView(game, egg.eggX)) g.put(game.images.egg(egg.eggState), egg.eggX - game.viewOffset, egg.eggY);

  if (game.viewOffset == 310 && e.bonusShown == 1) drawBonusSign(game);
  // inView tests only the left edge, so a passage or egg can reach past the view; repainting the
  // side borders afterwards covers that part.
  g.filledBox(0, 0, 5, 133, 1);
  g.filledBox(314, 0, 320, 133, 1);

  for (Bubble& b : e.bubbles)
    if (b.bubbleActive) putBubbleMarker(game, b);
  if (e.walkerActive) putWalkerMarker(game);
}

void putBubbleMarker(Game& game, const Bubble& bubble) {
  game.g.put(game.images.dot2, mapX(bubble.bubbleX), mapY(5 + bubble.bubbleY));
}

void putWalkerMarker(Game& game) {
  // Must match the place blacked out in redrawView: a walkerY of 45 gives 165 in both.
  game.g.put(game.images.dot3, mapX(game.enemies.walkerX), game.enemies.walkerY * 4 / 15 + 153);
}

// Letters 1 to 4 are V, I, T and A; the mask wraps other numbers, so 5 is V again.
std::string_view bonusLetterName(int letter) { return kLetterNames[(letter - 1) & 3]; }

namespace {

void bonusSign(Game& game, int ring, int inner, std::string_view letter) {
  game.g.circle(163, 70, 20, ring);
  game.g.circle(163, 70, 18, inner);
  game.g.locate(9, 21);
  game.g.print(letter);
}

}  // namespace

void drawBonusSign(Game& game) { bonusSign(game, 1, 2, bonusLetterName(game.enemies.bonusLetter)); }
// Draws the same two circles in the background colour and puts a blank over the letter.
void eraseBonusSign(Game& game) { bonusSign(game, 0, 0, " "_cp437); }

}  // namespace pastuga
