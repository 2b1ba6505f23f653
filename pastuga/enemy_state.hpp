#pragma once
#include <array>

namespace pastuga {

// The bubbles, the walker and the bonus letter. Values are single precision like the rest of the
// game; flags are 0 or 1.
struct Bubble {
  float bubbleX = 0;      // world x of the left edge of its 21 x 20 image
  float bubbleY = 0;      // top of its image
  float bubbleSpeed = 0;  // signed x step per frame
  int bubbleDrawn = 0;    // 1 while its image is on screen
  int bubbleActive = 0;
};

struct Enemies {
  std::array<Bubble, 3> bubbles;  // bubble b (1 to 3) at index b - 1, on floor b - 1
  int bobPhase = 0;               // index into the hop table, shared by the bubbles

  float walkerX = 0;     // world x of the left edge of its 26 x 36 image
  float walkerY = 0;     // 11, 56 or 101
  int walkerMode = 0;    // 1 up a floor, 2 down a floor, 3 walking right, 4 walking left
  int walkerStep = 0;    // 0: walking image A on screen, 1: image B; kept between levels
  float walkerFade = 0;  // phase of a floor change, 0 to 6 by 0.5; kept between levels
  int walkerVisible = 0;
  int walkerActive = 0;

  int bonusShown = 0;   // kept between levels
  int bonusTimer = 0;   // frames to the next change
  int bonusLetter = 1;  // 1 to 4: V, I, T, A
};

}  // namespace pastuga
