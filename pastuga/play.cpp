/*
 * Plays a game from level 1 to its end, frame by frame. playGame runs playFrame while levelGoesOn
 * holds, then lets endOfLoop take a life or set up the next level, and repeats until a life count
 * of zero or an early exit. The demonstration uses the same loop with the man absent, and its
 * frames are counted in idlePasses.
 */
#include "pastuga/play.hpp"

#include "pastuga/bonus_letter.hpp"
#include "pastuga/bubbles.hpp"
#include "pastuga/controls.hpp"
#include "pastuga/frame_clock.hpp"
#include "pastuga/game.hpp"
#include "pastuga/kick.hpp"
#include "pastuga/level_setup.hpp"
#include "pastuga/man.hpp"
#include "pastuga/pacing.hpp"
#include "pastuga/screen_layout.hpp"
#include "pastuga/sound_effects.hpp"
#include "pastuga/walker.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_key.hpp"

namespace pastuga {

namespace {

constexpr int kDemoFrames = 200;

// Twenty non-waiting reads: what was typed ahead during the last moments of play is dropped.
void dropKeys(Game& game) {
  for (int i = 0; i < 20; ++i) game.machine.pollKey();
}

// The blank, F and P in either case.
bool stopsDemo(const pc::Key& key) { return pc::answerOf(key, " FP").has_value(); }

// One game from level 1; nothing when a key broke into the demonstration.
std::optional<GameEnd> playGame(Game& game) {
  game.g.setMode(kGameMode);
  game.level = 1;
  game.lives = 3;
  game.score = 0;
  game.energy = 50;
  game.speedBonus = game.demoMode == 1 ? 8 : 1;
  game.letters = {};
  setUpLevel(game);
  FrameClock clock(game.machine);
  while (true) {
    while (levelGoesOn(game)) {
      if (game.frameStarted) game.frameStarted();
      switch (playFrame(game)) {
        case FrameEnd::Quit: return GameEnd::Quit;
        case FrameEnd::DemoOver: return GameEnd::DemoOver;
        case FrameEnd::DemoInterrupted: return std::nullopt;
        case FrameEnd::Continue: break;
      }
      clock.endFrame(framePeriod(game.speedSetting));
    }
    if (!endOfLoop(game)) return GameEnd::GameOver;
    clock.restart();
  }
}

}  // namespace

GameEnd startGame(Game& game) {
  while (true) {
    // No value means a key broke into the demonstration. With demoMode 0 the next turn is a real
    // game, which cannot end that way, so the loop runs at most twice.
    if (auto end = playGame(game)) return *end;
    game.demoMode = 0;
  }
}

bool levelGoesOn(const Game& game) { return game.manState == 3 || game.manState == 4 || (game.energy > 0 && game.eggsLeft > 0); }

FrameEnd playFrame(Game& game) {
  // The same call draws and removes, so position and image must be unchanged since the last
  // drawing; moveMan may alter them only between the two pairs.
  toggleMan(game);
  toggleManMarker(game);
  moveMan(game);
  toggleMan(game);
  toggleManMarker(game);
  std::optional<pc::Key> key = game.machine.pollKey();
  if (game.demoMode == 1 && game.manState == 20) {
    game.idlePasses += 1;
    // The count is tested before the key, so a key in the last frame does not start a game.
    if (game.idlePasses >= kDemoFrames) return FrameEnd::DemoOver;
    if (key) return stopsDemo(*key) ? FrameEnd::DemoOver : FrameEnd::DemoInterrupted;
  }
  if (!handleKey(game, key)) return FrameEnd::Quit;
  if (game.flying == 1) slideEgg(game);
  moveBubbles(game);
  updateBonus(game);
  moveWalker(game);
  return FrameEnd::Continue;
}

bool endOfLoop(Game& game) {
  dropKeys(game);
  // Energy comes first: if it runs out together with the eggs, a life is lost, loseLife refills
  // the energy, and the next call moves on to the next level.
  if (game.energy <= 0) {
    loseLife(game);
    return game.lives != 0;
  }
  game.level += 1;
  if (game.level > 5) {
    game.level = 1;
    game.speedBonus += 0.5f;
  }
  setUpLevel(game);
  return true;
}

void loseLife(Game& game) {
  float y = game.manY;
  // Expects the man to be drawn on entry. From y 66 the fall takes 26 steps and ends at 170.
  while (game.manY < 170) {
    toggleMan(game);
    game.manY += 4;
    toggleMan(game);
    fallTone(game);
    game.machine.sleep(kFallStep);
  }
  dropKeys(game);
  toggleMan(game);
  game.manY = y;
  game.lives -= 1;
  showLives(game);
  game.manState = 20;
  // Kept before manX is moved off the screen.
  game.reappearX = game.manX;
  game.manX = -1000;
  for (int r = 1; r <= 10; ++r) game.g.circle(game.reappearX + 10, game.manY + 10, r, r % 4);
  // Image 0 keeps toggleMan from drawing while the man is absent.
  game.manFrame = 0;
  game.energy = 50;
  drawEnergyBar(game);
}

}  // namespace pastuga
