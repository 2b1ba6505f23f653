/*
 * Draws the figures one after another in the top-left corner and captures each into an Images
 * value. The steps build on what is left on the screen: the cracked egg is the whole one with a
 * crack drawn over it, and the walker's fades are cut from the second walking image. The men are
 * made from one shared head and body plus the strings of kMen. The corner is cleared between
 * unrelated figures, and the order of drawing and capturing must be kept.
 */
#include "pastuga/images.hpp"

#include <string_view>

namespace pastuga {

namespace {

constexpr std::string_view kCrack = "c0 m10,10 nm-3,-5 nm+2,-6 nu6 nm+5,+6 nr6 nm-5,+1 nm-5,+7";

// Reaches past the largest capture, which ends at column 30 and row 40.
void clearCorner(pc::Graphics& g) { g.filledBox(0, 0, 50, 50, 0); }

void eggBody(pc::Graphics& g) {
  // The outline comes first, because the fill spreads from the centre until it meets colour 3.
  g.circle(10, 10, 7, 3, {.aspect = 2});
  g.fill(10, 10, 3);
}

// The strings that follow the common head and body of one man image.
struct ManStrings {
  int number;
  std::string_view feet, eye, arm, kickingFoot;
  std::string_view eyeMore = {}, armMore = {};
};

// In the order they are made; double blanks as the game has them.
constexpr ManStrings kMen[] = {
    {4, "c3 bd11  l3 d1 r6", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 d4", {}},
    {5, "c3 bd11 br1 l3 d1 r6 bl1", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 m +2,+4", {}},
    {6, "c3 bd11 br2 l3 d1 r6 bl2", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 m +4,+3", {}},
    {1, "c3 bd11 bl3 r3 d1 l6 br3", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m +0,+3", {}},
    {2, "c3 bd11 bl4 r3 d1 l6 br4", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m -2,+3", {}},
    {3, "c3 bd11 bl5 r3 d1 l6 br5", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m -5,+2", {}},
    {7,
     "c3 bd11 bl3 r3 d1 l3 bl0",
     "c2 bu21 bl5 r2 d1 l2 br5 bu1",
     "c2 bd11 br4 m -0,+4",
     {},
     "c2 br5 r2 d1 l2 bl5",
     "bl5 m +1,-4"},
    {9, "c3 bd11 br2 l3 d1 r6 bl2", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 m +4,+3", "bl3 bd7 c3 m+8,-4 u1 m-8,+4"},
    {8, "c3 bd11 bl3 r3 d1 l6 br3", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m +0,+3", "c3 bd7 m-8,-4 u1 m+8,+4"},
};

pc::Image walker(pc::Graphics& g, double mouthAspect, double leftShoe, double rightShoe) {
  clearCorner(g);
  g.circle(20, 20, 15, 3, {.aspect = 2});
  g.circle(17, 12, 2, 2);
  g.circle(22, 12, 2, 2);
  g.line(20, 14, 20, 20, 1);
  // Mouth aspect and shoe positions are what tell the two walking images apart.
  g.circle(20, 23, 5, 3, {.aspect = mouthAspect});
  g.box(leftShoe, 36, leftShoe + 7, 38, 2);
  g.line(15, 33, 13, 36, 1);
  g.box(rightShoe, 36, rightShoe + 7, 38, 2);
  g.line(23, 33, 26, 36, 1);
  return g.capture(5, 5, 30, 40);
}

}  // namespace

Images createImages(pc::Graphics& g) {
  Images im;
  g.clear();
  g.setPixel(10, 10, 2);
  im.dot2 = g.capture(10, 10, 10, 10);
  g.setPixel(10, 10, 3);
  im.dot3 = g.capture(10, 10, 10, 10);
  g.clear();

  eggBody(g);
  g.line(5, 18, 15, 18, 2);  // the ground under the egg
  im.eggWhole = g.capture(5, 2, 15, 18);
  g.draw(kCrack);  // from the end of the ground line
  im.eggCracked = g.capture(5, 2, 15, 18);
  clearCorner(g);

  eggBody(g);
  g.draw(kCrack);                // from the fill's seed, the egg's centre
  // Rows 2 to 10 go, so only the lower part of the egg is left for the broken image.
  g.filledBox(5, 2, 20, 10, 0);  // the top is gone
  g.circle(10, 5, 5, 3, {.aspect = 0.5});
  g.setPixel(12, 5, 2);
  g.setPixel(12, 6, 2);
  g.line(10, 10, 16, 12, 2);
  g.line(5, 18, 15, 18, 2);
  g.line(10, 10, 16, 8, 2);
  im.eggBroken = g.capture(5, 2, 15, 18);
  clearCorner(g);

  for (const ManStrings& m : kMen) {
    clearCorner(g);
    // Each man starts from the same point, since the strings carry on from wherever the last one
    // ended.
    g.draw("bm10,10");
    g.draw("c3 r10 d1 r3 d1 r1 d3 l1 d1 l2 d1 l4 d1 l8 u1 l3 u1 l1 u4 r2 u1 r3");
    g.draw("c1 bd9 br4 r2 d1 l2 d1 l1 d3 l1 d5 r1 d1 r2 u1 r1 u1 r1 u6 l1 u2");
    g.draw(m.feet);
    g.draw(m.eye);
    if (!m.eyeMore.empty()) g.draw(m.eyeMore);
    g.draw(m.arm);
    if (!m.armMore.empty()) g.draw(m.armMore);
    if (!m.kickingFoot.empty()) g.draw(m.kickingFoot);
    // Stored by number, as kMen is not in numerical order.
    im.man[static_cast<size_t>(m.number)] = g.capture(5, 10, 24, 33);
  }

  clearCorner(g);
  g.circle(10, 10, 10, 2);
  g.circle(10, 10, 9, 2);
  g.circle(10, 10, 7, 3, {.start = 1.6, .end = 2.5});
  g.circle(10, 10, 7, 3, {.start = 1.57, .end = 2.5});
  g.circle(10, 10, 6, 3, {.start = 1.57, .end = 2.5});
  g.circle(10, 10, 5, 3, {.start = 3.5, .end = 4.2});
  g.circle(10, 10, 6, 3, {.start = 3.7, .end = 4});
  im.bubbleImage = g.capture(0, 1, 20, 20);

  im.walkerImageA = walker(g, 0.3, 10, 23);
  im.walkerImageB = walker(g, 0.1, 12, 21);
  // The fades are cut from walker B, still on the screen, from the top down.
  g.filledBox(5, 5, 30, 8, 0);
  // This capture starts at row 8 and is 33 rows high, against 36 for the other fades.
  im.walkerFade[1] = g.capture(5, 8, 30, 40);
  int phase = 2;
  for (int bottom : {12, 18, 27, 35}) {
    // Each pass wipes further down: the rows left below are 28, 22, 13 and 5, for fades 2 to 5.
    g.filledBox(5, 5, 30, bottom, 0);
    im.walkerFade[static_cast<size_t>(phase++)] = g.capture(5, 5, 30, 40);
  }
  g.clear();
  return im;
}

}  // namespace pastuga
