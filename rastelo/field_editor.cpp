#include "rastelo/field_editor.hpp"

#include "pc/machine/strings.hpp"
#include "rastelo/screen_painter.hpp"

namespace rastelo {
namespace {

namespace k = pc::keys;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDateSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

// Whether the character may stand at the position (1-based) of a field of the type.
bool accepted(char type, const std::string& text, int position, char c) {
  switch (type) {
    case 'N':
      // A point is refused when one already stands left of the cursor: in "12.5" a second one is
      // refused at position 4. What stands at the cursor or after it is not searched, because
      // leaving a number there cuts that part off.
      if (c == '.') return text.substr(0, static_cast<size_t>(position - 1)).find('.') == std::string::npos;
      return isDigit(c);
    case 'D': return position == 3 || position == 6 ? isDateSeparator(c) : isDigit(c);
    default: return true;  // any printable character
  }
}

bool endsEditing(pc::Key key) {
  if (!key.extended()) return key.ch == k::kEnter || key.ch == k::kCtrlEnter;
  switch (key.scan) {
    case k::kF1:
    case k::kF2:
    case k::kF3:
    case k::kF4:
    case k::kF5:
    case k::kF6:
    case k::kF10:
    case k::kUp:
    case k::kDown:
    case k::kPgUp:
    case k::kPgDn:
    case k::kCtrlEnd:
    case k::kCtrlHome: return true;
    default: return false;
  }
}

void removeAt(std::string& text, int position) {
  text.erase(static_cast<size_t>(position - 1), 1);
  text.push_back(' ');
}

}  // namespace

pc::Key editField(ScreenPainter& screen, std::string& text, int row, int column, char type) {
  const int width = static_cast<int>(text.size());
  const std::string original = text;
  int position = 1;  // width + 1 once the last character has been typed
  bool insert = false;
  auto& writer = screen.writer();
  writer.showCursor(true);
  for (;;) {
    screen.put(row, column, text, Colour::Highlight);
    writer.locate(row, column + std::min(position, width) - 1);
    const pc::Key key = screen.waitKey();
    if (endsEditing(key)) {
      // A number ends where the cursor stands: what was typed over an old value replaces all of it.
      if (type == 'N' && position > 1 && position <= width)
        text = text.substr(0, static_cast<size_t>(position - 1)) + std::string(static_cast<size_t>(width - position + 1), ' ');
      writer.showCursor(false);
      return key;
    }
    if (!key.extended()) {
      char c = static_cast<char>(key.ch);
      if (key.ch == k::kBackspace) {
        if (position == 1) {
          screen.beep();
        } else {
          position = std::min(position, width + 1) - 1;
          removeAt(text, position);
        }
      } else if (key.ch == k::kEsc) {
        text = original;
        position = 1;
      } else if (key.ch >= 32 && key.ch <= 126) {
        c = pc::upper(std::string(1, c))[0];
        if (position >= width) {
          screen.beep();
          position = width;
        }
        if (!accepted(type, text, position, c)) {
          screen.beep();
        } else {
          if (insert) {
            text.insert(static_cast<size_t>(position - 1), 1, c);
            text.resize(static_cast<size_t>(width));
          } else {
            text[static_cast<size_t>(position - 1)] = c;
          }
          ++position;
        }
      } else {
        screen.beep();
      }
      continue;
    }
    switch (key.scan) {
      case k::kLeft:
        if (position == 1) screen.beep();
        else position = std::min(position, width + 1) - 1;
        break;
      case k::kRight:
        if (position >= width) screen.beep();
        else ++position;
        break;
      case k::kHome: position = 1; break;
      case k::kEnd: {
        auto last = text.find_last_not_of(' ');
        // A full field puts the cursor past its end, shown on the last character, so that a
        // number left at once keeps its last digit.
        position = last == std::string::npos ? 1 : static_cast<int>(last) + 2;
        break;
      }
      case k::kDel: removeAt(text, std::min(position, width)); break;
      case k::kIns: insert = !insert; break;
      default: screen.beep(); break;
    }
  }
}

}  // namespace rastelo
