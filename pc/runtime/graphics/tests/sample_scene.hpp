#pragma once
#include <numbers>
#include <string>

#include "pc/runtime/graphics/graphics.hpp"

namespace graphics_test {

// A picture with every primitive, scaled to the mode's width, for a person to look at: a frame
// filled between two outlines, a fan of lines, a round circle, a tall and a flat ellipse, arcs
// (one of a tall ellipse), a filled egg, a figure from drawing strings put twice beside itself
// (once XORed over the fan), and text in the cells.
inline void drawSampleScene(pc::Graphics& g) {
  const double k = g.width() / 320.0;  // 1 in 320 x 200, 2 in 640 x 200
  const int top = g.colourCount() - 1;
  auto c = [&](int colour) { return colour % g.colourCount() == 0 ? top : colour % g.colourCount(); };
  // A little man from drawing strings, captured, put later by exclusive-or.
  g.clear();
  g.draw("bm10,10 c3 r10 d1 r3 d1 r1 d3 l1 d1 l2 d1 l4 d1 l8 u1 l3 u1 l1 u4 r2 u1 r3");
  g.draw("c1 bd9 br4 r2 d1 l2 d1 l1 d3 l1 d5 r1 d1 r2 u1 r1 u1 r1 u6 l1 u2");
  g.draw("c3 bd11  l3 d1 r6");
  g.draw("c2 bu21  r2 d1 l2");
  g.draw("c2 bd10 bl4 d4");
  pc::Image man = g.capture(5, 10, 24, 33);
  g.clear();
  g.box(0, 0, g.width() - 1, 199, c(1));
  g.box(4 * k, 4, g.width() - 1 - 4 * k, 195, c(1));
  g.fill(2, 2, c(1));
  for (int i = 0; i <= 8; ++i) g.line(20 * k, 150, (20 + 15 * i) * k, 40, c(1 + i % 3));
  g.circle(200 * k, 60, 30 * k, c(3));                   // round on a 4:3 display
  g.circle(200 * k, 60, 20, c(2), {.aspect = 2});        // tall
  g.circle(200 * k, 60, 25 * k, c(1), {.aspect = 0.3});  // flat
  g.circle(270 * k, 60, 20 * k, c(3), {.start = 0, .end = std::numbers::pi});
  g.circle(270 * k, 60, 15 * k, c(2), {.start = 3 * std::numbers::pi / 2, .end = std::numbers::pi / 2});
  g.circle(270 * k, 60, 25, c(1), {.start = std::numbers::pi, .end = 2 * std::numbers::pi, .aspect = 1.5});  // tall lower half
  g.circle(270 * k, 130, 7, c(3), {.aspect = 2});
  g.fill(270 * k, 130, c(3));
  g.line(265 * k, 138, 275 * k, 138, c(2));
  g.draw("c0 bm" + std::to_string(static_cast<int>(270 * k)) + ",130 nm-3,-5 nm+2,-6 nu6 nm+5,+6 nr6");

  g.put(man, 150 * k, 120);
  g.put(man, 175 * k, 120);
  g.put(man, 60 * k, 80);  // over the fan of lines
  g.put(man, 100 * k, 100);
  g.put(man, 100 * k, 100);  // and off again

  g.locate(2, 3);
  g.print("Punti:");
  g.locate(3, 3);
  g.printMasked("pH = ##.##", 6.999);
  g.locate(24, 3);
  g.print("Energie");
  g.printNumber(-1.5);
}

}  // namespace graphics_test
