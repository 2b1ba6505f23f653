/*
 * Runs drawing strings on a fresh or wiped screen and checks the pen, single pixels and counts of
 * lit pixels. The first tests take the command language piece by piece: signs, prefixes, state
 * carried between strings, and errors. The last two draw whole figures and capture them, checking
 * size, colours and that nothing falls outside the capture box. Pen and colour persist from one
 * draw call to the next, so the order of the strings matters throughout.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "pc/runtime/graphics/tests/screen_fixture.hpp"

namespace {

using graphics_test::Screen;

TEST(DrawingStrings, MoveIsRelativeExactlyWhenTheFirstNumberHasASign) {
  struct Case {
    const char* commands;
    pc::Point pen;
  };
  // Each case starts at 50,50. Even "-0" counts as signed, so "m -0,+4" is relative and ends at
  // 50,54, while "m 10,+4" is absolute because only the first number decides.
  const Case cases[] = {
      {"m60,70", {60, 70}}, {"m+10,-5", {60, 45}}, {"m -0,+4", {50, 54}},   {"m-0,0", {50, 50}},
      {"m 10,+4", {10, 4}}, {"M+2,+4", {52, 54}},  {"m - 3 , 7", {47, 57}}, {"bm0,0 m+1,+1", {1, 1}},
  };
  for (const auto& c : cases) {
    Screen s(4);
    s.g.draw("bm50,50");
    s.g.draw(c.commands);
    EXPECT_EQ(s.g.pen(), c.pen) << c.commands;
    EXPECT_EQ(s.at(c.pen.x, c.pen.y), 3) << c.commands << ": moves draw in the pen colour";
  }
}

TEST(DrawingStrings, StepsPrefixesBlanksAndCase) {
  Screen s(4);
  s.g.draw("bm10,10 c2 r5 d3 l5 u3");
  // The outline spans x 10 to 15 and y 10 to 13: a 6 x 4 block of 24 pixels less its 4 x 2 inside
  // leaves 16.
  EXPECT_EQ(s.lit(), 16) << s.picture(8, 8, 17, 15);
  EXPECT_EQ(s.lit(11, 11, 14, 12), 0);
  EXPECT_EQ(s.at(15, 13), 2);
  EXPECT_EQ(s.g.pen(), (pc::Point{10, 10}));

  Screen n(4);
  n.g.draw("BM 100 , 100 C1 NR10 NU10 nl 10 Nd10");  // a cross drawn from its centre
  EXPECT_EQ(n.g.pen(), (pc::Point{100, 100}));
  // Four arms of 10 pixels and the shared centre make 41.
  EXPECT_EQ(n.lit(), 41);
  EXPECT_EQ(n.at(110, 100), 1);
  EXPECT_EQ(n.at(100, 90), 1);

  Screen b(4);
  // The blank moves lead to 15,7. Then r1 lights 15,7 and 16,7, bnr20 goes out and back unseen,
  // and u1 adds 16,6: three pixels in all.
  b.g.draw("c3 bm5,5 br10 bd2 r1 bnr20 u1");  // prefixes apply to the next move only
  EXPECT_EQ(b.lit(), 3) << b.picture(0, 0, 40, 10);
  EXPECT_EQ(b.at(15, 7), 3);
  EXPECT_EQ(b.at(16, 7), 3);
  EXPECT_EQ(b.at(16, 6), 3);
}

TEST(DrawingStrings, PenAndColourCarryFromOneStringToTheNext) {
  Screen s(4);
  s.g.draw("c2 bm20,20");
  s.g.line(0, 0, 30, 30, 1);  // other operations move the pen but keep the string colour
  // The line left the pen at 30,30, so this ends at 34,30.
  s.g.draw("r4");
  EXPECT_EQ(s.at(34, 30), 2);
  EXPECT_EQ(s.g.penColour(), 2);
  s.g.clear();
  s.g.draw("r4");
  // The centre is 160,100, and r4 from there ends at x 164.
  EXPECT_EQ(s.at(164, 100), 2) << "a clear keeps the colour and puts the pen at the centre";
  s.g.draw("c7 r1");
  // 7 modulo the four colours of mode 4 is 3.
  EXPECT_EQ(s.at(165, 100), 3) << "colours wrap to the mode's count";
}

TEST(DrawingStrings, UnknownCommandsAndMissingNumbersThrowAfterWhatCameBefore) {
  // In every case r5 is complete before the faulty part is read, so its line to 15,10 must remain.
  // In "m1,2,3" the move itself succeeds and the second comma then fails as an unknown command.
  for (const char* bad : {"r5 x3", "r5 m10", "r5 m,4", "r5 c", "r5 m1,2,3", "r5 m99999,0"}) {
    Screen s(4);
    s.g.draw("bm10,10");
    EXPECT_THROW(s.g.draw(bad), std::invalid_argument) << bad;
    EXPECT_EQ(s.at(15, 10), 3) << bad;
  }
}

// The moving figures of the egg game, drawn as that game draws them at start.
TEST(DrawingStrings, EggImagesComeOutAtTheirSizeAndTheCrackShows) {
  Screen s(4);
  s.g.circle(10, 10, 7, 3, {.aspect = 2});
  s.g.fill(10, 10, 3);
  s.g.line(5, 18, 15, 18, 2);
  pc::Image whole = s.g.capture(5, 2, 15, 18);
  EXPECT_EQ(s.g.pen(), (pc::Point{15, 18}));
  // The first m has no B before it, so it also draws in black, from 15,18 to the centre. Each N
  // move returns to 10,10, so all the cracks start there.
  s.g.draw("c0 m10,10 nm-3,-5 nm+2,-6 nu6 nm+5,+6 nr6 nm-5,+1 nm-5,+7");
  pc::Image cracked = s.g.capture(5, 2, 15, 18);
  for (const auto* image : {&whole, &cracked}) {
    EXPECT_EQ(image->width, 11);
    EXPECT_EQ(image->height, 17);
  }
  int wholeLit = 0, crackedLit = 0;
  // Both captures use the same corners, so one index names the same pixel in each.
  for (size_t i = 0; i < whole.pixels.size(); ++i) wholeLit += whole.pixels[i] != 0, crackedLit += cracked.pixels[i] != 0;
  EXPECT_GT(wholeLit, 80) << s.picture(5, 2, 15, 18);
  EXPECT_GT(wholeLit - crackedLit, 10) << "black crack lines\n" << s.picture(5, 2, 15, 18);
  EXPECT_EQ(s.at(10, 10), 0);
  EXPECT_EQ(s.at(10, 4), 0) << "nu6 from the centre";
  EXPECT_EQ(s.g.pen(), (pc::Point{10, 10}));
  // Counts over the whole screen and over the box can only agree if no lit pixel lies outside.
  EXPECT_EQ(s.lit(), s.lit(5, 2, 15, 18)) << "nothing outside the capture box";
}

TEST(DrawingStrings, EveryManImageLiesInsideItsCaptureBox) {
  // All moves are relative. From 10,10 the head spans x 5 to 24, the full width of the capture
  // box, and leaves the pen at 10,11, where the body takes over.
  const char* head = "c3 r10 d1 r3 d1 r1 d3 l1 d1 l2 d1 l4 d1 l8 u1 l3 u1 l1 u4 r2 u1 r3";
  const char* body = "c1 bd9 br4 r2 d1 l2 d1 l1 d3 l1 d5 r1 d1 r2 u1 r1 u1 r1 u6 l1 u2";
  struct Man {
    const char* name;
    std::vector<const char*> strings;
  };
  // These strings continue from where the body ends, at 16,21, and each starts where the one
  // before it stopped. The blank moves at the end of a string therefore matter: changing one
  // shifts the parts that follow.
  const Man men[] = {
      {"4", {"c3 bd11  l3 d1 r6", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 d4"}},
      {"5", {"c3 bd11 br1 l3 d1 r6 bl1", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 m +2,+4"}},
      {"6", {"c3 bd11 br2 l3 d1 r6 bl2", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 m +4,+3"}},
      {"1", {"c3 bd11 bl3 r3 d1 l6 br3", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m +0,+3"}},
      {"2", {"c3 bd11 bl4 r3 d1 l6 br4", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m -2,+3"}},
      {"3", {"c3 bd11 bl5 r3 d1 l6 br5", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m -5,+2"}},
      {"7",
       {"c3 bd11 bl3 r3 d1 l3 bl0", "c2 bu21 bl5 r2 d1 l2 br5 bu1", "c2 br5 r2 d1 l2 bl5", "c2 bd11 br4 m -0,+4", "bl5 m +1,-4"}},
      {"9", {"c3 bd11 br2 l3 d1 r6 bl2", "c2 bu21  r2 d1 l2", "c2 bd10 bl4 m +4,+3", "bl3 bd7 c3 m+8,-4 u1 m-8,+4"}},
      {"8", {"c3 bd11 bl3 r3 d1 l6 br3", "c2 bu21 bl5 r2 d1 l2 br5", "c2 bd10 br2 m +0,+3", "c3 bd7 m-8,-4 u1 m+8,+4"}},
  };
  Screen s(4);
  std::vector<std::vector<uint8_t>> seen;
  for (const auto& man : men) {
    s.g.filledBox(0, 0, 50, 50, 0);
    // Puts the pen back, since the previous figure left it elsewhere.
    s.g.draw("bm10,10");
    s.g.draw(head);
    s.g.draw(body);
    for (const char* str : man.strings) s.g.draw(str);
    pc::Image image = s.g.capture(5, 10, 24, 33);
    EXPECT_EQ(image.width, 20);
    EXPECT_EQ(image.height, 24);
    EXPECT_EQ(s.lit(), s.lit(5, 10, 24, 33)) << "man " << man.name << " spills out of its box\n" << s.picture(0, 0, 30, 40);
    for (int colour : {1, 2, 3})
      EXPECT_NE(std::count(image.pixels.begin(), image.pixels.end(), colour), 0) << "man " << man.name << " colour " << colour;
    // Compares with every figure already drawn, so all pairs are covered by the end.
    for (const auto& other : seen) EXPECT_NE(other, image.pixels) << "man " << man.name << " looks like an earlier one";
    seen.push_back(image.pixels);
  }
}

}  // namespace
