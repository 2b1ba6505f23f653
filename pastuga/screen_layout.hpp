#pragma once
#include <string_view>

namespace pastuga {

struct Game;

// The BIOS video modes of the game and of its text screens.
constexpr int kGameMode = 4;  // 320 x 200, four colours
constexpr int kTextMode = 3;  // 80 x 25 text
// The colours the rules read back from the screen.
constexpr int kPassageColour = 2;
constexpr int kWallColour = 3;

// World x and y on the map panel.
inline float mapX(float worldX) { return worldX * 108 / 1240 + 106; }
inline float mapY(float y) { return y * 4 / 15 + 151; }

struct Bubble;

// The enemies' map markers, put by exclusive-or.
void putBubbleMarker(Game& game, const Bubble& bubble);
void putWalkerMarker(Game& game);
// The bonus sign of the second view: its two rings and the letter; erased in colour 0.
void drawBonusSign(Game& game);
void eraseBonusSign(Game& game);
// "V", "I", "T" or "A" for 1 to 4.
std::string_view bonusLetterName(int letter);

// Frame, map panel, status texts, letters box and energy bar, on a cleared screen.
void drawFixedLayout(Game& game);
// The play area and the map for the current view.
void redrawView(Game& game);
// Puts the man's current image at (manX, manY): draws him or takes him off.
void toggleMan(Game& game);
// Puts the man's map marker at his world position.
void toggleManMarker(Game& game);
void showScore(Game& game);
void showLives(Game& game);
// The bar drawn full length for the current energy.
void drawEnergyBar(Game& game);
// The box of the view on the map, in colour 1 (drawn) or 0 (erased).
void drawViewBox(Game& game, int colour);

}  // namespace pastuga
