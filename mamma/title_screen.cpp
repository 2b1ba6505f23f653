/*
 * Draws the title screen from a cleared display and turns the answer typed there into a
 * TitleChoice. The box comes first, then labels, title letters, rules, choices and credit, placed
 * by fixed rows and columns. The answer field is opened last, when the whole screen stands.
 */
#include "mamma/title_screen.hpp"

#include <string>

#include "mamma/answer_fields.hpp"
#include "mamma/block_letters.hpp"
#include "mamma/page.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr auto kUpperHalf = static_cast<uint8_t>(pc::cp437(U'▀')), kLowerHalf = static_cast<uint8_t>(pc::cp437(U'▄')),
               kRightHalf = static_cast<uint8_t>(pc::cp437(U'▐')), kLeftHalf = static_cast<uint8_t>(pc::cp437(U'▌')),
               kLine = static_cast<uint8_t>(pc::cp437(U'─'));
constexpr int kBoxLeft = 2, kBoxWidth = 76, kBoxRight = kBoxLeft + kBoxWidth - 1;
// With the box on columns 2 to 77, the inside is columns 3 to 76.
constexpr int kInsideLeft = kBoxLeft + 1, kInsideRight = kBoxRight - 1;
// The choices stand between two rule segments, with two blanks on either side.
constexpr int kChoiceColumn = 17, kRightSegment = 44;

constexpr TextAt kLabels[] = {
    {3, 3, " LAVORO"_cp437},
    {4, 3, " ASSISTENZA"_cp437},
    {5, 3, " TRATTAMENTO ECONOMICO"_cp437},
    {6, 3, " PREVIDENZA SOCIALE"_cp437},
};
constexpr TextAt kChoices[] = {
    {17, kChoiceColumn, "per saperne di piu'     1"_cp437},
    {18, kChoiceColumn, "per uscire              2"_cp437},
    {19, kChoiceColumn, "scelta  ══>  _"_cp437},
};
constexpr std::string_view kCredit = "Programma a cura della redazione di Quintara"_cp437;

void box(Session& session) {
  repeat(session, 1, kBoxLeft, kUpperHalf, kBoxWidth);
  for (int row = 2; row <= 21; ++row) {
    repeat(session, row, kBoxLeft, kRightHalf, 1);
    repeat(session, row, kBoxRight, kLeftHalf, 1);
  }
  repeat(session, 22, kBoxLeft, kLowerHalf, kBoxWidth);
}

void rules(Session& session) {
  for (int row : {15, 16, 20}) repeat(session, row, kInsideLeft, kLine, kInsideRight - kInsideLeft + 1);
  for (int row : {17, 18, 19}) {
    // The left segment is 17 - 2 - 3 = 12 wide, columns 3 to 14, so columns 15 and 16 stay blank.
    repeat(session, row, kInsideLeft, kLine, kChoiceColumn - 2 - kInsideLeft);
    repeat(session, row, kRightSegment, kLine, kInsideRight - kRightSegment + 1);
  }
}
}  // namespace

TitleChoice titleScreen(Session& session) {
  session.writer.cls();
  box(session);
  show(session, kLabels);
  for (const auto& line : titleInBlockLetters()) text(session, line.row, line.column, line.text);
  rules(session);
  show(session, kChoices);
  // The 44 characters start at column 76 - 44 = 32 and end at 75, one short of the inside edge.
  text(session, 21, kInsideRight - static_cast<int>(kCredit.size()), kCredit);
  // Column 30 is where the underscore of the last choice stands: 17 plus the 13 characters before
  // it.
  const uint8_t answer = answerField(
      session, {.row = 19, .column = 30, .answers = "12", .notice = {23, 15, " ***   ATTENZIONE -  scelta errata  *** "_cp437}});
  return answer == '1' ? TitleChoice::FindOutMore : TitleChoice::Leave;
}

}  // namespace mamma
