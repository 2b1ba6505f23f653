/*
 * Reads a year of up to two characters, and separately judges and converts such a text. The field
 * takes whatever character is typed, so yearAccepted has to be asked before yearValue, which
 * merely skips what is not a digit.
 */
#include "mamma/year_field.hpp"

#include "mamma/page.hpp"
#include "pc/machine/machine.hpp"

namespace mamma {

namespace {
constexpr int kRow = 7, kFirstColumn = 60;
constexpr size_t kLength = 2;
}  // namespace

std::string yearField(Session& session) {
  auto& machine = session.machine;
  std::string text;
  session.writer.locate(kRow, kFirstColumn);
  session.writer.showCursor(true);
  for (;;) {
    pc::Key key = machine.readKey();
    if (!key.extended() && key.ch == pc::keys::kEnter) break;
    if (key.extended()) {
      // Only Left arrow means something here; other extended keys are passed over.
      if (key.scan == pc::keys::kLeft && !text.empty()) {
        text.pop_back();
        // The text is already shortened, so its size is the place of the character removed: after
        // "71" it is 1, column 61.
        const int column = kFirstColumn + static_cast<int>(text.size());
        echo(session, kRow, column, ' ');
        session.writer.locate(kRow, column);
      }
      continue;
    }
    // A third character is dropped without an echo, so the screen and `text` stay the same.
    if (text.size() >= kLength) continue;
    echo(session, kRow, kFirstColumn + static_cast<int>(text.size()), key.ch);
    text += static_cast<char>(key.ch);
  }
  session.writer.showCursor(false);
  return text;
}

bool yearAccepted(std::string_view text) {
  for (char c : text)
    if (c != ' ' && (c < '0' || c > '9')) return false;
  return text != "  ";
}

int yearValue(std::string_view text) {
  int value = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  return value;
}

}  // namespace mamma
