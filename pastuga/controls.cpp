/*
 * Turns one key into a change of the man's state, reading the screen's pixels to find passages. An
 * arrow against the walking direction only stops him, so turning round takes two presses. Down and
 * Up first reverse a climb under way and otherwise look for a passage, which startClimb then opens
 * and records for the climb.
 */
#include "pastuga/controls.hpp"

#include "pastuga/game.hpp"
#include "pastuga/kick.hpp"
#include "pastuga/screen_layout.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_key.hpp"

namespace pastuga {

namespace {

bool is(const pc::Key& key, uint8_t scan) { return key.extended() && key.scan == scan; }

void reappear(Game& game, int walking) {
  for (int r = 1; r <= 10; ++r) game.g.circle(game.reappearX + 10, game.manY + 10, r, 0);
  game.manState = walking;
  game.manX = game.reappearX;
  redrawView(game);
}

// Opens the passage in floor line `list` that he stands over and starts the climb.
void startClimb(Game& game, int state, int list) {
  float at = game.manX + game.viewOffset;
  bool found = false;
  float passage = 0;
  for (float p : game.levels.passages(game.level)[static_cast<size_t>(list)]) {
    if (p + 50 > at && p < at) {
      passage = p;
      found = true;
    }
  }
  if (!found) return;  // a colour-2 pixel that is no passage of the level
  game.manState = state;
  game.kickTimer = 0;
  game.passageX = passage - game.viewOffset;
  game.passageY = 45.0f * static_cast<float>(list) + 45;
  game.g.filledBox(game.passageX, game.passageY, game.passageX + 50, game.passageY + 4, 0);
  game.climbSteps = 6;
}

// Both sides of the man must meet the passage colour, so he cannot start half off the gap.
bool passageAt(Game& game, float dy) {
  return game.g.pixel(game.manX - 4, game.manY + dy) == kPassageColour &&
         game.g.pixel(game.manX + 24, game.manY + dy) == kPassageColour;
}

}  // namespace

bool handleKey(Game& game, std::optional<pc::Key> pressed) {
  if (!pressed) return true;
  pc::Key key = *pressed;
  if (is(key, pc::keys::kRight)) {
    if (game.manState == 0) {
      game.manState = 1;
    } else if (game.manState == 2) {
      game.manState = 0;
      game.walkDir = 0;
    } else if (game.manState == 20) {
      reappear(game, 1);
    }
  }
  if (is(key, pc::keys::kLeft)) {
    if (game.manState == 0) {
      game.manState = 2;
    } else if (game.manState == 1) {
      game.manState = 0;
      game.walkDir = 0;
    } else if (game.manState == 20) {
      reappear(game, 2);
    }
  }
  if (is(key, pc::keys::kDown)) {
    if (game.manState == 4) {
      game.manState = 3;
      // The count is mirrored within 6, so 2 becomes 4 on the way back.
      game.climbSteps = 6 - game.climbSteps;
    }
    // After a reversal the state is already 3, so no second passage is opened.
    if (game.manState != 3 && passageAt(game, 24)) startClimb(game, 3, game.manY > 50 ? 1 : 0);
  }
  if (is(key, pc::keys::kUp)) {
    if (game.manState == 3) {
      game.manState = 4;
      game.climbSteps = 6 - game.climbSteps;
    }
    if (game.manState != 4 && passageAt(game, -20)) startClimb(game, 4, game.manY > 100 ? 1 : 0);
  }
  if (key.ch == ' ' && game.flying == 0) kick(game);
  if (key.ch == 'p') {
    // Keys typed before the pause are dropped; the one that ends it also goes through the quit
    // test below.
    game.machine.discardKeys();
    key = game.machine.readKey();
  }
  return !pc::answerOf(key, "F");
}

}  // namespace pastuga
