/*
 * Walks the ways through the employment questions and compares the screens reached with stored
 * ones or with a few telling cells. The two path constants end at the allowance screens, and
 * keys() adds the answers given there, so one check can run on both paths.
 */
#include <gtest/gtest.h>

#include "screen_fixture.hpp"

namespace {

using mamma::testing::expectScreen;
using mamma::testing::kToTopicMenu;
using mamma::testing::runGuide;

constexpr const char* kToSelfEmployed = "c Enter 1 Enter n Enter s Enter";
constexpr const char* kToNeither = "c Enter 1 Enter n Enter n Enter";

std::string keys(const char* path, const char* more) { return std::string(path) + " " + more; }

TEST(EmploymentQuestions, ScreensOfTheQuestions) {
  expectScreen(runGuide("c Enter 1 Enter"), "employment_question");
  expectScreen(runGuide("c Enter 1 Enter n Enter"), "self_employed_question");
}

TEST(EmploymentQuestions, AnEmployeeGoesStraightToTheTopicMenu) {
  auto r = runGuide(kToTopicMenu);
  EXPECT_TRUE(r.stoppedWaiting);
  expectScreen(r, "topic_menu");
}

TEST(EmploymentQuestions, SelfEmployedAndNeitherScreens) {
  expectScreen(runGuide(kToSelfEmployed), "self_employed_allowance");
  expectScreen(runGuide(kToNeither), "allowance_for_everybody");
}

TEST(EmploymentQuestions, AfterTheAllowanceOneLeadsToTheTopicMenuAndTwoToTheTitle) {
  for (const char* path : {kToSelfEmployed, kToNeither}) {
    expectScreen(runGuide(keys(path, "1 Enter")), "topic_menu");
    // The title is known by its row 17 text and an empty field.
    auto title = runGuide(keys(path, "2 Enter"));
    EXPECT_NE(title.row(17).find("per saperne di piu'"), std::string::npos) << path;
    EXPECT_EQ(title.at(19, 30).ch, '_');
  }
}

TEST(EmploymentQuestions, AfterTheAllowanceOtherAnswersShowTheNotice) {
  const std::string notice = "***   ATTENZIONE -    rispondere 1 / 2       ***";
  // "3" and "x" are wrong values and Enter alone is an empty answer; the field ends up empty after
  // each.
  for (const char* more : {"3 Enter", "Enter", "x Enter"}) {
    auto r = runGuide(keys(kToSelfEmployed, more));
    EXPECT_EQ(r.text(23, 15, static_cast<int>(notice.size())), notice) << more;
    EXPECT_EQ(r.at(21, 44).ch, '_') << more;
  }
  // After a refused 3 the same field still accepts 1.
  expectScreen(runGuide(keys(kToNeither, "3 Enter 1 Enter")), "topic_menu");
}

}  // namespace
