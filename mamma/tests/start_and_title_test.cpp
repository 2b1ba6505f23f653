/*
 * Runs the guide from its start and checks the colour question and the title screen: colours,
 * texts, notices and the normal exit. runOnCyanScreen colours the display beforehand, so a test
 * can tell inherited colours from those the guide sets; the other runs begin on the screen as the
 * machine starts it.
 */
#include <gtest/gtest.h>

#include "mamma/mamma.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/machine/machine.hpp"
#include "screen_fixture.hpp"

namespace {

using mamma::testing::expectScreen;
using mamma::testing::kToTitle;
using mamma::testing::runGuide;

// The guide started on a screen some earlier program left in light cyan on blue.
pc::testing::RunResult runOnCyanScreen(const std::string& keys) {
  pc::testing::RunOptions options;
  options.keys = mamma::testing::keyScript(keys);
  return pc::testing::runHeadless(
      [](pc::Machine& m) {
        // The zero-based corners 0,0 and 24,79 take in the whole 25 by 80 screen. Attribute 0x1B
        // is background 1 with text 11.
        m.video().scrollUp(0, 0, 0, 24, 79, 0x1B);
        return mamma::run(m);
      },
      options);
}

TEST(ColourQuestion, ShowsThePanelInTheColoursInForce) {
  auto r = runOnCyanScreen("");
  EXPECT_TRUE(r.stoppedWaiting);
  expectScreen(r, "colour_question");
  EXPECT_EQ(r.at(14, 46).ch, '_');
  // The panel's corner and the far corner of the screen must both carry the inherited attribute,
  // since the guide clears the screen in those colours before drawing.
  EXPECT_EQ(r.at(5, 15).attr, 0x1B);
  EXPECT_EQ(r.at(25, 80).attr, 0x1B);
}

TEST(ColourQuestion, ColourGivesSteadyWhiteOnBlueForTheRestOfTheRun) {
  for (const char* keys : {"c Enter", "C Enter", "c Enter 1 Enter s Enter"}) {
    auto r = runOnCyanScreen(keys);
    // 0x17 is background 1 and text 7: the requested background 9 is cut to 1, and the blink bit
    // stays clear.
    for (int row : {1, 12, 25}) EXPECT_EQ(r.at(row, 40).attr, 0x17) << keys << " row " << row;
  }
}

TEST(ColourQuestion, MonochromeKeepsTheTextColourInForceOnBlack) {
  for (const char* keys : {"m Enter", "M Enter", "M Enter 1 Enter s Enter"}) {
    // 0x1B keeps its low half, text 11, and loses its background, which gives 0x0B. The monochrome
    // adapter run has text 7 in force, hence 0x07.
    EXPECT_EQ(runOnCyanScreen(keys).at(10, 40).attr, 0x0B) << keys;
    EXPECT_EQ(runGuide(keys, pc::Adapter::Mono).at(10, 40).attr, 0x07) << keys;
  }
}

TEST(ColourQuestion, OtherAnswersShowTheNoticeAndAskAgain) {
  // A low extended key is wrong at once; "x" and Enter alone are wrong answers.
  for (const char* keys : {"x Enter", "Enter", "c Left Enter"}) {
    auto r = runGuide(keys);
    EXPECT_EQ(r.text(18, 15, 39), " *** ATTENZIONE - scelta 'C' o 'M' *** ") << keys;
    EXPECT_EQ(r.at(14, 46).ch, '_') << keys;
  }
  pc::testing::RunOptions options;
  options.keys = "";
  auto r = pc::testing::runHeadless(
      [](pc::Machine& m) {
        // Queued alone, with no Enter after it, so the notice must come from this key.
        pc::FrontendPort(m).pushKey({0, 14});
        return mamma::run(m);
      },
      options);
  EXPECT_EQ(r.text(18, 15, 39), " *** ATTENZIONE - scelta 'C' o 'M' *** ");
  // Once answered, the question is gone for good.
  EXPECT_EQ(runGuide("x Enter m Enter").row(18).find("ATTENZIONE"), std::string::npos);
}

TEST(TitleScreen, BoxLabelsRulesAndChoices) {
  auto r = runGuide(kToTitle);
  EXPECT_TRUE(r.stoppedWaiting);
  expectScreen(r, "title");
  // One blank, 76 half blocks and three blanks make up the 80 columns. row() gives readable
  // characters, while at() gives code page numbers such as 222.
  std::string top = " ";
  for (int i = 0; i < 76; ++i) top += "▀";
  EXPECT_EQ(r.row(1), top + "   ");
  for (int row = 2; row <= 21; ++row) {
    EXPECT_EQ(r.at(row, 2).ch, 222) << row;
    EXPECT_EQ(r.at(row, 77).ch, 221) << row;
  }
  for (int col = 2; col <= 77; ++col) EXPECT_EQ(r.at(22, col).ch, 220) << col;
  EXPECT_EQ(r.text(3, 3, 7), " LAVORO");
  EXPECT_EQ(r.text(6, 3, 19), " PREVIDENZA SOCIALE");
  for (int row : {15, 16, 20})
    for (int col = 3; col <= 76; ++col) EXPECT_EQ(r.at(row, col).ch, 196) << row << "," << col;
  EXPECT_NE(r.row(17).find("per saperne di piu'     1"), std::string::npos);
  EXPECT_NE(r.row(18).find("per uscire              2"), std::string::npos);
  EXPECT_EQ(r.at(19, 30).ch, '_');
  EXPECT_EQ(r.at(17, 3).ch, 196);
  EXPECT_EQ(r.at(17, 76).ch, 196);
  // The block letters sit right of the labels, within rows 3-14.
  for (int row = 3; row <= 14; ++row)
    for (int col = 3; col <= 25; ++col) EXPECT_NE(r.at(row, col).ch, 219) << row << "," << col;
  int blocks = 0;
  for (int row = 3; row <= 14; ++row)
    for (int col = 26; col <= 76; ++col) blocks += r.at(row, col).ch == 219;
  // titleInBlockLetters yields 245 full blocks, 162 in the upper word and 83 in the year, so the
  // year alone would not pass this.
  EXPECT_GT(blocks, 100);
}

TEST(TitleScreen, WrongAnswersShowTheNotice) {
  // The three scripts give no answer, a digit that is not on offer, and a digit taken back before
  // Enter.
  for (const char* keys : {"c Enter Enter", "c Enter 3 Enter", "c Enter 9 Left Enter"}) {
    auto r = runGuide(keys);
    EXPECT_EQ(r.text(23, 15, 40), " ***   ATTENZIONE -  scelta errata  *** ") << keys;
    EXPECT_EQ(r.at(19, 30).ch, '_') << keys;
  }
}

TEST(TitleScreen, LeftArrowTakesTheAnswerBackAndOtherKeysAreIgnored) {
  auto r = runGuide("c Enter 9 Left");
  EXPECT_EQ(r.at(19, 30).ch, '_');
  EXPECT_EQ(r.row(23), std::string(80, ' '));
  // After "2" the "1" is ignored, so Enter ends the program.
  auto ended = runGuide("c Enter 9 Left 2 1 Enter");
  // The run returned by itself instead of waiting for a key, so 2 was the answer that Enter
  // confirmed.
  EXPECT_FALSE(ended.stoppedWaiting);
  EXPECT_EQ(ended.status, 0);
}

TEST(TitleScreen, TwoClearsTheScreenAndEnds) {
  auto r = runGuide("c Enter 2 Enter");
  EXPECT_FALSE(r.stoppedWaiting);
  EXPECT_EQ(r.status, 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(r.row(row), std::string(80, ' ')) << row;
}

TEST(TitleScreen, ExtendedKeysCountAsTheCharacterOfTheirScanCode) {
  // Alt+N has scan code 49, the code of "1".
  auto r = runGuide("c Enter Alt+N Enter");
  EXPECT_NE(r.row(3).find("Dipendente o autonoma?"), std::string::npos);
}

}  // namespace
