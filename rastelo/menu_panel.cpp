#include "rastelo/menu_panel.hpp"

#include "pc/keyboard.hpp"
#include "rastelo/screen.hpp"

namespace rastelo {
namespace {

const std::string kDoubleLine(MenuPanel::kItemWidth, '\xCD');

}  // namespace

MenuPanel::MenuPanel(Screen& screen, std::vector<std::string> items) : screen_(screen), items_(std::move(items)) {}

void MenuPanel::drawFrame() {
  screen_.clearRegion(1, 1, 25, 80);
  screen_.put(1, 1, std::string(50, '\xB1'), Colour::Normal);
  screen_.put(1, 15, " SOCIETA' SPORTIVE ", Colour::Highlight);
  screen_.put(1, 51, "\xC9" + kDoubleLine + "\xBB", Colour::Highlight);
  for (int row = 2; row <= count() + 1; ++row)
    screen_.put(row, 51, "\xBA" + std::string(kItemWidth, ' ') + "\xBA", Colour::Highlight);
  screen_.put(count() + 2, 51, "\xC8" + kDoubleLine + "\xBC", Colour::Highlight);
  for (int i = 1; i <= count(); ++i) drawItem(i, false);
}

void MenuPanel::drawItem(int number, bool selected) {
  const std::string& text = items_[static_cast<size_t>(number - 1)];
  screen_.put(number + 1, 52, text.empty() ? std::string(kItemWidth, '\xC4') : text,
              selected ? Colour::Normal : Colour::Highlight);
}

void MenuPanel::drawKeyHelp() {
  screen_.put(25, 1, "\x18\x19 Home End ", Colour::Accent);
  screen_.put("per muoveve il cursore. ", Colour::Normal);
  screen_.put("ENTER\x11\xD9", Colour::Accent);
  screen_.put(" per scegliere. ", Colour::Normal);
  screen_.put("F10 - ", Colour::Accent);
  screen_.put("per terminare.", Colour::Normal);
}

int MenuPanel::choose(int& selected, const std::function<void(int)>& showPanel) {
  drawFrame();
  drawKeyHelp();
  const int first = 1;
  const int last = count();
  for (;;) {
    drawItem(selected, true);
    showPanel(selected);
    for (int moved = 0; !moved;) {
      screen_.waitKey();
      pc::Key key = screen_.lastKey();
      if (!key.extended()) {
        if (key.ch == pc::keys::kEnter) return selected;
        continue;
      }
      int next = selected;
      switch (key.scan) {
        case pc::keys::kDown:
          do next = next == last ? first : next + 1;
          while (separator(next));
          break;
        case pc::keys::kUp:
          do next = next == first ? last : next - 1;
          while (separator(next));
          break;
        case pc::keys::kHome:
          if (selected == first) screen_.beep();
          next = first;
          break;
        case pc::keys::kEnd:
          if (selected == last) screen_.beep();
          next = last;
          break;
        case pc::keys::kF10: return 0;
        default: break;
      }
      if (next != selected) {
        drawItem(selected, false);
        selected = next;
        moved = 1;
      }
    }
  }
}

}  // namespace rastelo
