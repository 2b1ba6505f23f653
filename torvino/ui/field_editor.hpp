#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace torvino::ui {

struct Ui;

// What the field editor hands back.
enum FieldResult { kNextField = 1, kPreviousField = -1, kFieldEscape = 10 };

// Edits `text` (made as long as the template) at (row, col) in `attr`. Template characters:
// blank any character, "d" a digit or sign, "l" a letter made lower case, "u" a letter made upper
// case; anything else is fixed, copied into the text and skipped (and turns off insert and
// deletion). The text keeps what was typed whatever the way out.
FieldResult editField(Ui& ui, std::string& text, std::string_view tmpl, int row, int col, uint8_t attr);

// The value a numeric field holds: leading blanks, an optional sign, digits; 0 when none.
int fieldNumber(std::string_view text);

}  // namespace torvino::ui
