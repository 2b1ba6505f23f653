/*
 * Draws a menu on the right of the screen and moves a bar over it until an item is chosen. choose
 * paints everything once, then on each move redraws just the item left and the item reached and
 * has the caller refill the left side. The selection belongs to the caller and is updated in
 * place, so it outlives the call.
 */
#include "rastelo/menu_panel.hpp"

#include "pc/machine/cp437.hpp"
#include "pc/machine/keyboard.hpp"
#include "rastelo/screen_painter.hpp"

namespace rastelo {

using namespace pc::literals;

MenuPanel::MenuPanel(ScreenPainter& screen, std::vector<std::string> items) : screen_(screen), items_(std::move(items)) {}

void MenuPanel::drawFrame() {
  screen_.clearRegion(1, 1, 25, 80);
  screen_.put(1, 1, std::string(50, pc::cp437(U'▒')), Colour::Normal);
  screen_.put(1, 15, " SOCIETA' SPORTIVE ", Colour::Highlight);
  // With 13 items the frame covers rows 1-15; its sides at columns 51 and 80 leave 28 columns
  // between them.
  screen_.frame({1, 51, count() + 2, 52 + kItemWidth}, pc::FrameLine::Double, Colour::Highlight, pc::TextWriter::Fill::Blank);
  for (int i = 1; i <= count(); ++i) drawItem(i, false);
}

void MenuPanel::drawItem(int number, bool selected) {
  const std::string& text = items_[static_cast<size_t>(number - 1)];
  screen_.put(number + 1, 52, text.empty() ? std::string(kItemWidth, pc::cp437(U'─')) : text,
              selected ? Colour::Normal : Colour::Highlight);
}

void MenuPanel::drawKeyHelp() {
  screen_.put(25, 1, "↑↓ Home End "_cp437, Colour::Accent);
  screen_.put("per muoveve il cursore. ", Colour::Normal);
  screen_.put("ENTER◄┘"_cp437, Colour::Accent);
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
    // Stays here until the bar really moves, so other keys cause no redraw.
    for (int moved = 0; !moved;) {
      pc::Key key = screen_.waitKey();
      if (!key.extended()) {
        if (key.ch == pc::keys::kEnter) return selected;
        continue;
      }
      int next = selected;
      switch (key.scan) {
        case pc::keys::kDown:
          // Goes round at the end and past separators: from 3, with 4 empty, to 5, and from the
          // last item to the first. The search ends at the latest on the item it began from.
          do next = next == last ? first : next + 1;
          while (separator(next));
          break;
        case pc::keys::kUp:
          do next = next == first ? last : next - 1;
          while (separator(next));
          break;
        case pc::keys::kHome:
          if (selected == first) screen_.beep();
          // Home and End do not look for separators, so the first and last items must have text.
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
