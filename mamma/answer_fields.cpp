/*
 * Runs one-character answer fields. readAnswer handles the keys of a single try, answerField
 * repeats it until the character is among the question's answers, and yesNoField and oneOrTwoField
 * supply the question and turn the result into a bool. There is no way out without a valid answer,
 * so callers need no case for a cancelled one.
 */
#include "mamma/answer_fields.hpp"

#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr uint8_t kFieldMark = '_';
// Extended keys from the Tab key's scan code (15) up count as the character of their scan code;
// below it (only Ctrl+2's NUL comes so) they do not.
constexpr uint8_t kFirstCountedScanCode = pc::scanCode(pc::PcKey::Tab);
}  // namespace

// The outer loop is one typing of the field, begun again after Left arrow. The first inner loop
// waits for a key that counts, the second for Enter or Left.
std::optional<uint8_t> readAnswer(Session& session, int row, int column, LowExtendedFirstKey lowExtended) {
  auto& machine = session.machine;
  for (;;) {
    session.writer.locate(row, column);
    session.writer.showCursor(true);
    uint8_t answer = 0;
    for (;;) {
      pc::Key key = machine.readKey();
      if (key.extended()) {
        if (key.scan < kFirstCountedScanCode) {
          if (lowExtended == LowExtendedFirstKey::Wrong) return std::nullopt;
          continue;
        }
        // From here on the key is no different from a typed character: scan code 49 answers as
        // "1".
        answer = key.scan;
      } else {
        if (key.ch == pc::keys::kEnter) return std::nullopt;
        answer = key.ch;
      }
      break;
    }
    echo(session, row, column, answer);
    // Other keys are swallowed here, so a second character does not replace the first; Left has to
    // clear it.
    for (;;) {
      pc::Key key = machine.readKey();
      if (key.extended() && key.scan == pc::keys::kLeft) {
        echo(session, row, column, kFieldMark);
        break;
      }
      if (!key.extended() && key.ch == pc::keys::kEnter) {
        session.writer.showCursor(false);
        return answer;
      }
    }
  }
}

uint8_t answerField(Session& session, const Question& question) {
  using When = RowBlanking::When;
  const auto& blanking = question.blanking;
  for (;;) {
    auto answer = readAnswer(session, question.row, question.column, question.lowExtended);
    if (answer) {
      // Done before the answer is checked, so an old notice goes even when the new answer is
      // wrong. With OnValid it stays up until a right one. An answer that is wrong at once, such
      // as a bare Enter, blanks nothing.
      if (blanking.when == When::OnConfirm) blank(session, 23, blanking.column, blanking.count);
      if (question.answers.find(static_cast<char>(*answer)) != std::string_view::npos) {
        if (blanking.when == When::OnValid) blank(session, 23, blanking.column, blanking.count);
        return *answer;
      }
    }
    text(session, question.notice.row, question.notice.column, question.notice.text);
    // A wrong character is still on the screen, so the mark is put back before the next try.
    echo(session, question.row, question.column, kFieldMark);
  }
}

bool yesNoField(Session& session, int row) {
  const Question question{
      .row = row,
      .column = 56,
      .answers = "sSnN",
      .notice = {23, 15, "***     ATTENZIONE -   rispondere  s / n       ***"_cp437},
      .blanking = {RowBlanking::When::OnConfirm, 5, 65},
      .lowExtended = LowExtendedFirstKey::Ignored,
  };
  uint8_t answer = answerField(session, question);
  // The field accepts only s, S, n and N, so whatever is not an s here is a no.
  return answer == 's' || answer == 'S';
}

bool oneOrTwoField(Session& session, RowBlanking::When when) {
  const uint8_t answer = answerField(session, {.row = 21,
                                               .column = 44,
                                               .answers = "12",
                                               .notice = {23, 15, "***   ATTENZIONE -    rispondere 1 / 2       ***"_cp437},
                                               .blanking = {when, 5, 59}});
  return answer == '1';
}

}  // namespace mamma
