/*
 * Reads a two-character year from the keyboard, checks it and turns it into a number. The field
 * takes any ordinary character but Enter and echoes it, leaving the judgement to `yearAccepted`.
 * `yearValue` is meant for texts that passed that check.
 */
#include "mamma/year_field.hpp"

#include "pc/machine.hpp"

namespace mamma {

namespace {
constexpr int kRow = 7, kFirstColumn = 60;
constexpr size_t kLength = 2;
}  // namespace

std::string yearField(PageWriter& screen) {
  auto& machine = screen.machine();
  std::string text;
  screen.writer().locate(kRow, kFirstColumn);
  screen.writer().showCursor(true);
  for (;;) {
    pc::Key key = machine.readKey();
    if (!key.extended() && key.ch == pc::keys::kEnter) break;
    if (key.extended()) {
      // Only Left arrow means something here; other extended keys are passed over.
      if (key.scan == pc::keys::kLeft && !text.empty()) {
        text.pop_back();
        // Taken after the removal, the length gives the freed place: "71" shrinks to one
        // character, so column 61 is blanked.
        const int column = kFirstColumn + static_cast<int>(text.size());
        screen.echo(kRow, column, ' ');
        screen.writer().locate(kRow, column);
      }
      continue;
    }
    // A further key is dropped, not stored, so one Left arrow still takes back the second
    // character.
    if (text.size() >= kLength) continue;
    screen.echo(kRow, kFirstColumn + static_cast<int>(text.size()), key.ch);
    text += static_cast<char>(key.ch);
  }
  screen.writer().showCursor(false);
  return text;
}

bool yearAccepted(std::string_view text) {
  for (char c : text)
    if (c != ' ' && (c < '0' || c > '9')) return false;
  // The loop lets blanks through, so two blanks need this test; an empty text or a single blank is
  // accepted.
  return text != "  ";
}

int yearValue(std::string_view text) {
  int value = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  return value;
}

}  // namespace mamma
