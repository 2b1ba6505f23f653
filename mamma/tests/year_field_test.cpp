#include <gtest/gtest.h>

#include "mamma/year_field.hpp"
#include "screen_fixture.hpp"

namespace {

using mamma::testing::runGuide;

TEST(YearText, AcceptedTextsAndTheirValues) {
  struct Case {
    const char* text;
    bool accepted;
    int value;
  };
  const Case cases[] = {
      {"", true, 0},   {" ", true, 0},   {"7", true, 7},   {"70", true, 70},   {"71", true, 71},
      {" 7", true, 7}, {"7 ", true, 7},  {"09", true, 9},  {"  ", false, 0},   {"7A", false, 0},
      {"A", false, 0}, {"-1", false, 0}, {"7.", false, 0}, {"\x08", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mamma::yearAccepted(c.text), c.accepted) << '"' << c.text << '"';
    if (c.accepted) {
      EXPECT_EQ(mamma::yearValue(c.text), c.value) << '"' << c.text << '"';
    }
  }
}

constexpr const char* kToDocuments = "c Enter 1 Enter s Enter 5 Enter n Enter";

// The "19", the two places and the blank after them.
std::string typed(const std::string& keys) { return (runGuide(std::string(kToDocuments) + " " + keys)).text(7, 58, 5); }

TEST(YearField, EditingTheTwoCharacters) {
  EXPECT_EQ(typed("\"7\""), "197_ ");
  EXPECT_EQ(typed("\"71\""), "1971 ");
  EXPECT_EQ(typed("\"7\" Left"), "19 _ ");  // the character taken back is blanked
  EXPECT_EQ(typed("\"71\" Left"), "197  ");
  EXPECT_EQ(typed("\"712\""), "1971 ");              // a third character is not taken
  EXPECT_EQ(typed("\"7123\" Left \"5\""), "1975 ");  // nor kept: one Left takes back the second
  EXPECT_EQ(typed("\"71\" Up Left \"9\""), "1979 ");
  EXPECT_EQ(typed("Left Up \"7\" Down \"1\""), "1971 ");  // other extended keys are passed over
  EXPECT_EQ(typed("\"A\""), "19A_ ");                     // letters are echoed and judged at Enter
}

TEST(YearField, TheValueAfterEditingDecides) {
  const auto older = runGuide(std::string(kToDocuments) + " \"70\" Enter");
  const auto recent = runGuide(std::string(kToDocuments) + " \"71\" Enter");
  EXPECT_EQ(runGuide(std::string(kToDocuments) + " \"71\" Left Left \"69\" Enter").row(13), older.row(13));
  EXPECT_EQ(runGuide(std::string(kToDocuments) + " \"7\" Up \"5\" Enter").row(14), recent.row(14));
  EXPECT_EQ(runGuide(std::string(kToDocuments) + " \"7\" Left Enter").row(13), older.row(13));
}

}  // namespace
