/*
 * Follows the pension topic from its yes/no question through the documents and credit screens to
 * the memorandum and back to the title. Most key scripts extend one of two paths, one ending at
 * that question, the other at the birth year. Some screens are compared whole, others by the rows
 * that matter.
 */
#include <gtest/gtest.h>

#include "screen_fixture.hpp"

namespace {

using mamma::testing::expectScreen;
using mamma::testing::runGuide;

constexpr const char* kToTopicFive = "c Enter 1 Enter s Enter 5 Enter";
constexpr const char* kToDocuments = "c Enter 1 Enter s Enter 5 Enter n Enter";

std::string keys(const char* path, const std::string& more) { return std::string(path) + " " + more; }

TEST(PensionTopic, YesSkipsTheDocumentsAndNoAsksTheYear) {
  expectScreen(runGuide(keys(kToTopicFive, "s Enter")), "pension_credit");
  expectScreen(runGuide(keys(kToTopicFive, "S Enter")), "pension_credit");
  expectScreen(runGuide(kToDocuments), "documents");
}

TEST(PensionTopic, YesNoNotice) {
  const std::string notice = "***     ATTENZIONE -   rispondere  s / n       ***";
  auto r = runGuide(keys(kToTopicFive, "x Enter"));
  EXPECT_EQ(r.text(23, 15, static_cast<int>(notice.size())), notice);
  EXPECT_EQ(r.at(12, 56).ch, '_');
}

TEST(DocumentsScreen, BornIn1971OrLaterNeedsTheEmployersDeclaration) {
  expectScreen(runGuide(keys(kToDocuments, "\"71\" Enter")), "documents_recent");
  auto recent = runGuide(keys(kToDocuments, "\"71\" Enter"));
  auto late = runGuide(keys(kToDocuments, "\"89\" Enter"));
  // Rows start at 8 because the typed year on row 7 differs between the runs.
  for (int row = 8; row <= 22; ++row) EXPECT_EQ(late.row(row), recent.row(row)) << row;
}

TEST(DocumentsScreen, BornIn1970OrEarlierNeedsTheFourDocuments) {
  // 70 is the last year that gets this list; the test above uses 71, the first that does not.
  expectScreen(runGuide(keys(kToDocuments, "\"70\" Enter")), "documents_older");
  // No year and a single digit count as small years.
  auto older = runGuide(keys(kToDocuments, "\"70\" Enter"));
  for (const char* typed : {"Enter", "\"7\" Enter", "Space Enter", "Space 9 Enter"}) {
    auto r = runGuide(keys(kToDocuments, typed));
    for (int row = 8; row <= 22; ++row) EXPECT_EQ(r.row(row), older.row(row)) << typed << " row " << row;
  }
  // An empty answer leaves both placeholders; a single 7 takes the first, and the second stays.
  EXPECT_EQ((runGuide(keys(kToDocuments, "Enter"))).text(7, 58, 4), "19__");
  EXPECT_EQ((runGuide(keys(kToDocuments, "\"7\" Enter"))).text(7, 58, 4), "197_");
}

TEST(DocumentsScreen, RefusedYearsShowTheNoticeAndAreTypedAgain) {
  const std::string notice = "          *** ATTENZIONE : ERRORE   data  inesatta ***    ";
  // Two blanks are refused, though the test above has one blank accepted.
  for (const char* typed : {"\"7A\" Enter", "Space Space Enter", "\"A\" Enter", "\"-1\" Enter"}) {
    auto r = runGuide(keys(kToDocuments, typed));
    EXPECT_EQ(r.text(23, 7, static_cast<int>(notice.size())), notice) << typed;
    EXPECT_EQ(r.text(7, 58, 4), "19__") << typed;
    // An unchanged row 9 shows that no document list was drawn.
    EXPECT_EQ(r.row(9), runGuide(kToDocuments).row(9)) << typed;
  }
  expectScreen(runGuide(keys(kToDocuments, "\"7A\" Enter")), "documents_refused");
  // The next try blanks the notice and is judged afresh.
  auto retried = runGuide(keys(kToDocuments, "\"7A\" Enter \"71\" Enter"));
  expectScreen(retried, "documents_recent");
}

TEST(DocumentsScreen, TheContinuePromptLeadsToThePensionCreditScreen) {
  // The x reaches the prompt, which drops it, and the Enter after it leads on.
  expectScreen(runGuide(keys(kToDocuments, "\"71\" Enter x Enter")), "pension_credit");
  expectScreen(runGuide(keys(kToDocuments, "\"50\" Enter Enter")), "pension_credit");
}

TEST(Memorandum, EndsEveryPathAndGoesBackToAFreshTitleScreen) {
  // The first Enter confirms the yes, the second leaves the credit screen.
  expectScreen(runGuide(keys(kToTopicFive, "s Enter Enter")), "memorandum");
  // Keys other than Enter are read and passed over.
  auto title = runGuide(keys(kToTopicFive, "s Enter Enter x 1 Enter"));
  // An empty field shows that the memorandum took the 1 and did not hand it to the title.
  EXPECT_EQ(title.at(19, 30).ch, '_');
  EXPECT_NE(title.row(17).find("per saperne di piu'"), std::string::npos);
  // A second walk from the title starts afresh, and "2" then ends the guide.
  auto again = runGuide(keys(kToTopicFive, "s Enter Enter Enter 1 Enter s Enter 4 Enter"));
  expectScreen(again, "topic4");
  auto ended = runGuide(keys(kToTopicFive, "s Enter Enter Enter 2 Enter"));
  // False means that the guide returned by itself instead of running out of keys.
  EXPECT_FALSE(ended.stoppedWaiting);
  EXPECT_EQ(ended.status, 0);
}

}  // namespace
