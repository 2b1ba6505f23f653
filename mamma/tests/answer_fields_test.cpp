/*
 * Plays key sequences into the guide and checks what its answer fields leave on screen. runGuide
 * feeds named keys from a script, while runTypedAhead queues raw key pairs; either way the checks
 * look at the screen as it stood when the run stopped, often in the middle of a question. Rows and
 * columns count from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mamma/mamma.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/machine/machine.hpp"
#include "screen_fixture.hpp"

namespace {

using mamma::testing::kToTopicMenu;
using mamma::testing::runGuide;

// Answers the colour question with c and the title screen with 1, ending on the first yes/no
// question.
constexpr const char* kToEmployment = "c Enter 1 Enter";
const std::string kYesNoNotice = "***     ATTENZIONE -   rispondere  s / n       ***";
const std::string kMenuNotice = "***   ATTENZIONE -    rispondere da 1 a 6        ***";

// Keys typed ahead before the guide starts, for keys no script name gives.
pc::testing::RunResult runTypedAhead(std::vector<pc::Key> keys) {
  // The machine is handed over inside the callback, so the keys are queued there, before run reads
  // its first one. The empty options add no key script.
  return pc::testing::runHeadless(
      [keys](pc::Machine& m) {
        for (auto k : keys) pc::FrontendPort(m).pushKey(k);
        return mamma::run(m);
      },
      {});
}

// Reads as many cells as the expected notice has, so blanks after it play no part.
std::string notice(const pc::testing::RunResult& r, size_t length) { return r.text(23, 15, static_cast<int>(length)); }

TEST(YesNoField, WrongAnswersShowTheNoticeAndKeepTheQuestion) {
  // In the last case Left takes back the s, so Enter meets an empty field.
  for (const char* keys : {"Enter", "x Enter", "1 Enter", "s Left Enter"}) {
    auto r = runGuide(std::string(kToEmployment) + " " + keys);
    EXPECT_EQ(notice(r, kYesNoNotice.size()), kYesNoNotice) << keys;
    EXPECT_EQ(r.at(8, 56).ch, '_') << keys;
    // Row 12 belongs to the second question; a match with the untouched screen shows that it was
    // not drawn.
    EXPECT_EQ(r.row(12), runGuide(kToEmployment).row(12)) << keys;
  }
}

TEST(YesNoField, ConfirmationBlanksTheNoticeRow) {
  auto r = runGuide(std::string(kToEmployment) + " x Enter N Enter");
  // N moves on to the second question without a screen clear, so the empty row 23 is the work of
  // the field itself.
  EXPECT_EQ(r.row(23), std::string(80, ' '));
  EXPECT_NE(r.row(13).find("(coltivatrice, artigiana, commerciante) s/n  _"), std::string::npos);
}

TEST(YesNoField, EitherCaseAnswers) {
  EXPECT_NE(runGuide(std::string(kToEmployment) + " S Enter").row(3).find("CINQUE STRADE"), std::string::npos);
  EXPECT_NE(runGuide(std::string(kToEmployment) + " n Enter").row(12).find("lavoratrice autonoma"), std::string::npos);
}

TEST(YesNoField, LowExtendedFirstKeysAreIgnoredWhereMenusCallThemWrong) {
  // Character 0 marks an extended key, and 14 is its scan code.
  const pc::Key altBackspace{0, 14};
  auto question = runTypedAhead({{'c', 46}, {13, 28}, {'1', 2}, {13, 28}, altBackspace});
  EXPECT_EQ(question.row(23), std::string(80, ' '));
  EXPECT_EQ(question.at(8, 56).ch, '_');
  // The ignored key leaves the field ready, so s and Enter still count as yes.
  auto yes = runTypedAhead({{'c', 46}, {13, 28}, {'1', 2}, {13, 28}, altBackspace, {'s', 31}, {13, 28}});
  EXPECT_NE(yes.row(3).find("CINQUE STRADE"), std::string::npos);
  // No Enter follows here, so the title screen rejects the key by itself.
  auto title = runTypedAhead({{'c', 46}, {13, 28}, altBackspace});
  EXPECT_NE(title.row(23).find("scelta errata"), std::string::npos);
}

TEST(AnswerFields, ScanCodeFifteenIsTheFirstExtendedKeyThatCounts) {
  // Shift+Tab (scan code 15) is echoed as the character 15 in both kinds of field.
  auto menu = runGuide(std::string(kToTopicMenu) + " Shift+Tab");
  EXPECT_EQ(menu.at(20, 44).ch, 15);
  EXPECT_EQ(menu.row(23), std::string(80, ' ')) << "not a wrong first key";
  auto question = runGuide(std::string(kToEmployment) + " Shift+Tab");
  EXPECT_EQ(question.at(8, 56).ch, 15) << "not ignored";
}

TEST(YesNoField, DelCountsAsTheCharacterOfItsScanCode) {
  // Scan code 83 is "S".
  EXPECT_NE(runGuide(std::string(kToEmployment) + " Del Enter").row(3).find("CINQUE STRADE"), std::string::npos);
}

TEST(AnswerField, MenuNoticeAndRetyping) {
  auto wrong = runGuide(std::string(kToTopicMenu) + " 7 Enter");
  EXPECT_EQ(notice(wrong, kMenuNotice.size()), kMenuNotice);
  EXPECT_EQ(wrong.at(20, 44).ch, '_');

  // Left arrow after "3" takes the answer back; the notice stays until a valid answer.
  auto retyped = runGuide(std::string(kToTopicMenu) + " 7 Enter 3 Left");
  EXPECT_EQ(retyped.at(20, 44).ch, '_');
  EXPECT_EQ(notice(retyped, kMenuNotice.size()), kMenuNotice);

  auto typed = runGuide(std::string(kToTopicMenu) + " 7 Enter 3");
  EXPECT_EQ(typed.at(20, 44).ch, '3');

  // Each script ends with 3 accepted: after Left it can be typed anew, a second digit 4 is
  // dropped, and Right does not disturb it.
  for (const char* keys : {"7 Enter 3 Left 3 Enter", "3 4 Enter", "Enter 3 Right Enter"}) {
    auto r = runGuide(std::string(kToTopicMenu) + " " + keys);
    EXPECT_NE(r.row(3).find("Un assegno ogni mese"), std::string::npos) << keys;
  }
}

TEST(AnswerField, EnterAsFirstKeyIsWrongAtOnce) {
  auto r = runGuide(std::string(kToTopicMenu) + " Enter");
  EXPECT_EQ(notice(r, kMenuNotice.size()), kMenuNotice);
  EXPECT_EQ(r.at(20, 44).ch, '_');
}

TEST(AnswerFields, TheCursorStandsOnTheFieldAndAfterATypedCharacter) {
  struct Case {
    const char* keys;
    int row, column;
    bool block;
  };
  // The cursor moves one column per character: the year field starts at column 60, reaches 62
  // after 7 and 1, and Left returns it to 61. A block cursor is expected on the colour question
  // alone, which shows that its shape is put back afterwards.
  const Case cases[] = {
      {"", 14, 46, true},
      {"x", 14, 47, true},
      {"c Enter", 19, 30, false},
      {"c Enter 1", 19, 31, false},
      {"c Enter 1 Left", 19, 30, false},
      {"c Enter 1 Enter", 8, 56, false},
      {"c Enter 1 Enter x Enter", 8, 56, false},
      {"c Enter 1 Enter s Enter", 20, 44, false},
      {"c Enter 1 Enter s Enter 5 Enter n Enter", 7, 60, false},
      {"c Enter 1 Enter s Enter 5 Enter n Enter 7", 7, 61, false},
      {"c Enter 1 Enter s Enter 5 Enter n Enter 7 1", 7, 62, false},
      {"c Enter 1 Enter s Enter 5 Enter n Enter 7 1 Left", 7, 61, false},
  };
  for (const auto& c : cases) {
    const auto cursor = mamma::testing::cursorWhenStopped(c.keys);
    EXPECT_TRUE(cursor.visible) << c.keys;
    EXPECT_EQ(cursor.row, c.row) << c.keys;
    EXPECT_EQ(cursor.column, c.column) << c.keys;
    // The block shape is recognised by its first scan line, 0.
    EXPECT_EQ(cursor.firstScanLine == 0, c.block) << c.keys;
  }
  // While a prompt waits for Enter no cursor shows.
  EXPECT_FALSE(mamma::testing::cursorWhenStopped("c Enter 1 Enter s Enter 6 Enter").visible);
}

}  // namespace
