#include "pastuga/bubbles.hpp"

#include <array>
#include <cmath>

#include "pastuga/energy_loss.hpp"
#include "pastuga/game.hpp"
#include "pastuga/screen_layout.hpp"

namespace pastuga {

namespace {

// The y steps of one hop: up 6, down 6, three frames at rest; they add up to nothing.
constexpr std::array<float, 9> kBobTable = {-3, -2, -1, 0, 1, 2, 3, 0, 0};

void putBubble(Game& game, const Bubble& b) { game.g.put(game.images.bubbleImage, b.bubbleX - game.viewOffset, b.bubbleY); }

}  // namespace

void moveBubbles(Game& game) {
  Enemies& e = game.enemies;
  e.bobPhase += 1;
  if (e.bobPhase == 9) e.bobPhase = 0;
  for (Bubble& b : e.bubbles) {
    if (!b.bubbleActive) continue;
    putBubbleMarker(game, b);
    if (b.bubbleDrawn == 1) putBubble(game, b);
    b.bubbleX += b.bubbleSpeed;
    b.bubbleY += kBobTable[static_cast<size_t>(e.bobPhase)];
    // They bounce at the world's ends; they never wrap round.
    if (b.bubbleX < 20 || b.bubbleX > 1230) b.bubbleSpeed = -b.bubbleSpeed;
    float screenX = b.bubbleX - game.viewOffset;
    if (screenX > 290 || screenX < 10) {
      b.bubbleDrawn = 0;
    } else {
      putBubble(game, b);
      b.bubbleDrawn = 1;
    }
    putBubbleMarker(game, b);
    if (std::fabs(b.bubbleY - game.manY) < 20 && std::fabs(screenX - game.manX) < 20) loseEnergy(game);
  }
}

}  // namespace pastuga
