#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "mamma/page.hpp"

namespace mamma {

// How an extended key with a scan code below 15 is taken as the first key of a field.
enum class LowExtendedFirstKey { Wrong, Ignored };

// Reads one answer in the field at (row, column), where "_" stands: the first key is echoed, then
// Left arrow retypes and Enter confirms. Nothing when the first key makes the answer wrong at once
// (Enter, or a low extended key where those are wrong). An extended key from scan code 15 up
// counts as the character of its scan code.
std::optional<uint8_t> readAnswer(Session& session, int row, int column, LowExtendedFirstKey lowExtended);

// Part of row 23 to blank, and when.
struct RowBlanking {
  enum class When { Never, OnConfirm, OnValid };
  When when = When::Never;
  int column = 0;
  int count = 0;
};

// A question answered with one character: a wrong answer shows the notice, puts "_" back and is
// typed again.
struct Question {
  int row;
  int column;
  std::string_view answers;  // the characters the question knows
  TextAt notice;
  RowBlanking blanking = {};
  LowExtendedFirstKey lowExtended = LowExtendedFirstKey::Wrong;
};

// `answerField` with its menu's rules; returns the answer given.
uint8_t answerField(Session& session, const Question& question);

// The "1 / 2" question at row 21, column 44 that closes a screen; true for "1". Row 23 is blanked
// from column 5 (59 blanks) when the answer is confirmed or only when it is valid, as `when` says.
bool oneOrTwoField(Session& session, RowBlanking::When when);

// `yesNoField` at column 56 of the question's row: true for yes.
bool yesNoField(Session& session, int row);

}  // namespace mamma
