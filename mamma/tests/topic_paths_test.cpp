/*
 * Drives the guide with scripted keys from the topic menu and checks which screen it stops on. The
 * tests build their keys with fromMenu, which puts the keys that reach the menu in front, and
 * start a new run for each path. Together they follow both ways through the topics: one at a time
 * with the end question, and all in a row with the continue prompt.
 */
#include <gtest/gtest.h>

#include "screen_fixture.hpp"

namespace {

using mamma::testing::expectScreen;
using mamma::testing::kToTopicMenu;
using mamma::testing::runGuide;

std::string fromMenu(const std::string& more) { return std::string(kToTopicMenu) + " " + more; }

const std::string kContinue = "               ***** premere INVIO per continuare  *****          ";

TEST(TopicScreens, EachChosenTopicEndsWithTheEndQuestion) {
  for (int topic = 1; topic <= 4; ++topic) {
    auto r = runGuide(fromMenu(std::to_string(topic) + " Enter"));
    EXPECT_TRUE(r.stoppedWaiting);
    expectScreen(r, "topic" + std::to_string(topic));
  }
}

TEST(TopicScreens, OneAtTheEndQuestionGoesToTheNextTopicWithTheQuestionAgain) {
  expectScreen(runGuide(fromMenu("3 Enter 1 Enter")), "topic4");
  // The first 1 is the menu choice; the other three step through topics 2, 3 and 4.
  expectScreen(runGuide(fromMenu("1 Enter 1 Enter 1 Enter 1 Enter")), "topic4");
  expectScreen(runGuide(fromMenu("2 Enter 1 Enter")), "topic3");
}

TEST(TopicScreens, OneUnderTopicFourLeadsToTopicFive) { expectScreen(runGuide(fromMenu("4 Enter 1 Enter")), "pension_topic"); }

TEST(TopicScreens, TwoAtTheEndQuestionGoesToThePensionCreditScreenThenTheMemorandum) {
  for (const char* more : {"1 Enter 2 Enter", "3 Enter 1 Enter 2 Enter", "4 Enter 2 Enter"})
    expectScreen(runGuide(fromMenu(more)), "pension_credit");
  // The last Enter leaves the pension credit screen, which comes before the memorandum.
  expectScreen(runGuide(fromMenu("2 Enter 2 Enter Enter")), "memorandum");
}

TEST(TopicScreens, EndQuestionNotice) {
  const std::string notice = "***   ATTENZIONE -    rispondere 1 / 2       ***";
  auto r = runGuide(fromMenu("2 Enter 5 Enter"));
  EXPECT_EQ(r.text(23, 15, static_cast<int>(notice.size())), notice);
  // The refused 5 does not stay in the field: its underscore is back.
  EXPECT_EQ(r.at(21, 44).ch, '_');
  expectScreen(runGuide(fromMenu("2 Enter 5 Enter 1 Enter")), "topic3");
}

TEST(TopicScreens, AllTopicsShowsOneToFourWithTheContinuePromptThenTopicFive) {
  // Keys pile up from pass to pass, so each run starts afresh and stops one topic further on.
  std::string keys = fromMenu("6 Enter");
  for (int topic = 1; topic <= 4; ++topic) {
    auto r = runGuide(keys);
    EXPECT_EQ(r.text(23, 5, static_cast<int>(kContinue.size())), kContinue) << topic;
    // The topic's own texts, with no end question under them.
    auto asked = runGuide(fromMenu(std::to_string(topic) + " Enter"));
    for (int row = 1; row <= 17; ++row) EXPECT_EQ(r.row(row), asked.row(row)) << topic << " row " << row;
    for (int row = 18; row <= 21; ++row) EXPECT_EQ(r.text(row, 4, 71), std::string(71, ' ')) << topic;
    keys += " x Left Enter";  // every key but Enter is passed over
  }
  expectScreen(runGuide(keys), "pension_topic");
}

TEST(TopicScreens, FiveGoesStraightToTopicFive) { expectScreen(runGuide(fromMenu("5 Enter")), "pension_topic"); }

}  // namespace
