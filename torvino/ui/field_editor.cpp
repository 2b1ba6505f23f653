/*
 * Edits one screen field in place against a template, and reads numbers back out of such fields.
 * editField first fits the text to the template, then loops on keys: printable ones go through
 * accept, the others move, delete, switch insert or set the result that ends the loop. Insert
 * drops the last character and deletion adds a blank at the end, to keep the text at the
 * template's length.
 */
#include "torvino/ui/field_editor.hpp"

#include <optional>

#include "torvino/ui/toolkit.hpp"

namespace torvino::ui {

namespace {

bool editable(char t) { return t == ' ' || t == 'd' || t == 'l' || t == 'u'; }
bool isLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The character the template lets in at a position, or -1.
int accept(char t, int c) {
  switch (t) {
    case ' ': return c;
    case 'd': return (c >= '0' && c <= '9') || c == '-' || c == '+' ? c : -1;
    // In ASCII only bit 0x20 separates the cases: 'A' 65 becomes 'a' 97 here, and the line below
    // clears the bit again.
    case 'l': return isLetter(c) ? (c | 0x20) : -1;
    case 'u': return isLetter(c) ? (c & ~0x20) : -1;
    default: return -1;
  }
}

}  // namespace

FieldResult editField(Ui& ui, std::string& text, std::string_view tmpl, int row, int col, uint8_t attr) {
  const int n = static_cast<int>(tmpl.size());
  // Longer text is cut and shorter text padded, so one index serves both strings from here on.
  text.resize(tmpl.size(), ' ');
  bool fixed = false;
  for (int i = 0; i < n; ++i)
    if (!editable(tmpl[static_cast<size_t>(i)])) {
      // One fixed character anywhere rules out shifting, which would move it from its place.
      fixed = true;
      text[static_cast<size_t>(i)] = tmpl[static_cast<size_t>(i)];
    }
  auto isEditable = [&](int i) { return i >= 0 && i < n && editable(tmpl[static_cast<size_t>(i)]); };
  auto nextFrom = [&](int i, int step) {
    for (int j = i + step; j >= 0 && j < n; j += step)
      if (isEditable(j)) return j;
    // With no editable position that way the cursor stays put, as after typing in the last one.
    return i;
  };
  int first = 0;
  while (first < n && !isEditable(first)) ++first;
  int last = n - 1;
  while (last > 0 && !isEditable(last)) --last;

  auto& video = ui.screen.video();
  auto redraw = [&] { ui.screen.put(row, col, text, attr); };
  redraw();
  int cur = first < n ? first : 0;
  bool insert = false;
  ui.screen.underlineCursor();
  video.showCursor(true);
  std::optional<FieldResult> result;
  while (!result) {
    video.setCursor(row, col + cur);
    const pc::Key k = ui.keys.read();
    auto at = static_cast<size_t>(cur);
    if (k.ch >= 32 && k.ch <= 254) {
      int c = isEditable(cur) ? accept(tmpl[at], k.ch) : -1;
      if (c < 0) continue;
      // Works from the right so that nothing is overwritten before it is copied: with the cursor
      // on b, typing x turns "abcd" into "axbc".
      if (insert)
        for (int i = n - 1; i > cur; --i) text[static_cast<size_t>(i)] = text[static_cast<size_t>(i - 1)];
      text[at] = static_cast<char>(c);
      cur = nextFrom(cur, 1);
      redraw();
      continue;
    }
    if (!k.extended()) {
      switch (k.ch) {
        case pc::keys::kBackspace:
          if (!fixed) {
            text.erase(at, 1);
            text.push_back(' ');
            redraw();
          }
          cur = nextFrom(cur, -1);
          break;
        case pc::keys::kTab:
        case pc::keys::kEnter: result = kNextField; break;
        case pc::keys::kEsc: result = kFieldEscape; break;
        default: break;
      }
      continue;
    }
    switch (k.scan) {
      case pc::keys::kLeft: cur = nextFrom(cur, -1); break;
      case pc::keys::kRight: cur = nextFrom(cur, 1); break;
      case pc::keys::kDel:
        if (!fixed && cur != last) {
          text.erase(at, 1);
          text.push_back(' ');
          redraw();
        }
        break;
      case pc::keys::kIns:
        if (!fixed) {
          insert = !insert;
          if (insert) {
            ui.screen.halfBlockCursor();
          } else {
            ui.screen.underlineCursor();
          }
        }
        break;
      case pc::keys::kDown: result = kNextField; break;
      case pc::keys::kUp: result = kPreviousField; break;
      default: break;
    }
  }
  ui.screen.underlineCursor();
  return *result;
}

int fieldNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // Only one sign in front counts: "3-1" gives 3 and "--5" gives 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // The limit is tested before each digit, so the result never passes 999999 and cannot overflow:
  // "1234567" stops at 123456.
  int value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000) value = value * 10 + (text[i++] - '0');
  return negative ? -value : value;
}

}  // namespace torvino::ui
