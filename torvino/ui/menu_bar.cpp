/*
 * Draws the menu bar in row 0 with its pull-downs below, and turns keys into events.
 * waitForCommand looks once for a key and returns an empty event if nothing concerns the bar;
 * activate then holds control until Enter, Esc or a page key meant for the view. menu_ and item_
 * hold the current position, item_ counting from 1 among the entries offered in the present
 * state_, with 0 for none. Titles, entries and hot keys all depend on state_, while shown_ keeps
 * each menu's window and tick.
 */
#include "torvino/ui/menu_bar.hpp"

#include <algorithm>
#include <cctype>

#include "pc/machine/cp437.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino::ui {

using namespace pc::literals;

namespace {

constexpr pc::Cp437Text kTick = "√"_cp437;  // the square-root sign serves as a tick
constexpr size_t kBarWidth = 80;

}  // namespace

// The size comes from menus_ because the parameter has been moved from by then. Members initialise
// in declaration order, so menus_ has to stay declared before shown_.
MenuBar::MenuBar(Ui& ui, MenuDescription menus) : ui_(ui), menus_(std::move(menus)), shown_(menus_.menus.size()) {}

std::vector<const MenuEntry*> MenuBar::entries(int index) const {
  std::vector<const MenuEntry*> offered;
  for (const auto& e : menu(index).entries)
    if (e.offered.has(state_)) offered.push_back(&e);
  return offered;
}

const std::string& MenuBar::title(int index) const {
  // Static, so that the reference returned outlives the call.
  static const std::string kNone;
  for (const auto& t : menu(index).titles)
    if (t.shown.has(state_)) return t.text;
  return kNone;
}

std::optional<int> MenuBar::menuOfCommand(int command) const {
  for (int m = 0; m < menuCount(); ++m)
    for (const auto& e : menu(m).entries)
      if (e.command == command) return m;
  return std::nullopt;
}

// Prefers a menu other than the current one, so a letter shared by menus 1 and 3 goes to 1, then
// 3, then 1 again. If only the current menu matches, that one is returned and nothing is reopened.
std::optional<int> MenuBar::hotKeyMenu(uint8_t scan) const {
  std::optional<int> first;
  for (int m = 0; m < menuCount(); ++m)
    for (const auto& k : menu(m).hotKeys)
      if (k.scan == scan && k.works.has(state_)) {
        if (m != menu_) return m;
        if (!first) first = m;
      }
  return first;
}

std::string MenuBar::barText() const {
  std::string text(kBarWidth, ' ');
  auto place = [&text](int column, const std::string& s) {
    auto at = static_cast<size_t>(column);
    // Clips at the right edge to keep the text 80 long: four characters at column 78 lose their
    // last two. A negative column turns into a huge size_t and is skipped as well.
    if (at < kBarWidth) text.replace(at, std::min(s.size(), kBarWidth - at), s, 0, std::min(s.size(), kBarWidth - at));
  };
  for (int m = 0; m < menuCount(); ++m) place(menu(m).titleColumn, title(m));
  for (const auto& label : menus_.labels) place(label.column, label.text);
  return text;
}

void MenuBar::drawNormal() { ui_.screen.put(0, 0, barText(), ui_.colours.bar()); }
void MenuBar::drawActive() { ui_.screen.put(0, 0, barText(), ui_.colours.barActive()); }

void MenuBar::tick(int command) {
  // One tick per menu: ticking an entry takes the mark from any other in the same menu. It shows
  // when the pull-down is next drawn.
  if (auto m = menuOfCommand(command)) shown_[static_cast<size_t>(*m)].ticked = command;
}

void MenuBar::clearTick(int command) {
  if (auto m = menuOfCommand(command)) shown_[static_cast<size_t>(*m)].ticked.reset();
}

std::optional<int> MenuBar::chosen() const {
  if (menu_ == kNoMenu) return std::nullopt;
  if (item_ > 0) return entries(menu_)[static_cast<size_t>(item_ - 1)]->command;
  return menu(menu_).own;
}

void MenuBar::reset() {
  closePullDown();
  menu_ = kNoMenu;
  item_ = 0;
}

void MenuBar::closePullDown(bool clearItem) {
  if (pullDownOpen_) ui_.windows.close();
  pullDownOpen_ = false;
  if (clearItem) item_ = 0;
}

void MenuBar::drawItem(int item, bool selected) {
  const auto& m = menu(menu_);
  const MenuEntry& entry = *entries(menu_)[static_cast<size_t>(item - 1)];
  std::string text = shown_[static_cast<size_t>(menu_)].ticked == entry.command ? kTick : " "_cp437;
  text += entry.text;
  auto& c = ui_.colours;
  ui_.screen.put(1 + item, m.column + 1, text, selected ? c.pullDownSelected() : c.pullDownItem());
}

void MenuBar::show(int index) {
  closePullDown();
  menu_ = index;
  // Repaints the whole bar to remove the highlight from the title shown before.
  drawActive();
  const auto& m = menu(index);
  ui_.screen.put(0, m.titleColumn, title(index), ui_.colours.barTitle());
  const int items = static_cast<int>(entries(index).size());
  if (items == 0) return;
  int height = items + 2;
  int& window = shown_[static_cast<size_t>(index)].window;
  // The window is made on first use and its number kept. If it is still 0, only the title is
  // highlighted and pullDownOpen_ stays false.
  if (window == 0) window = ui_.windows.make(m.width, height, true);
  if (window == 0) return;
  ui_.windows.open(window, m.column, 1);
  Rect r{m.column, 1, m.width, height};
  ui_.screen.clear(r, ui_.colours.pullDownItem());
  ui_.screen.frame(r, pc::FrameLine::Single, ui_.colours.pullDownFrame());
  pullDownOpen_ = true;
  for (int i = 1; i <= items; ++i) drawItem(i, false);
}

void MenuBar::select(int item) {
  if (item == item_) return;
  if (item_ > 0) drawItem(item_, false);
  item_ = item;
  if (item_ > 0) drawItem(item_, true);
}

MenuBar::Event MenuBar::waitForCommand() {
  if (ui_.machine.shiftState() & pc::Keyboard::kAltBit) return activate();
  const auto k = ui_.keys.poll();
  if (!k || !k->extended()) return {};
  // ALT and a menu's letter pressed together between two looks: the key opens the bar
  for (const auto& m : menus_.menus)
    for (const auto& hot : m.hotKeys)
      if (hot.scan == k->scan) return activate(*k);
  switch (k->scan) {
    case pc::keys::kPgUp:
    case pc::keys::kPgDn:
    case pc::keys::kUp:
    case pc::keys::kDown:
      if (viewActive_) return {Event::ViewKey, {}, *k};
      break;
    default: break;
  }
  return {};
}

MenuBar::Event MenuBar::activate(std::optional<pc::Key> firstKey) {
  drawActive();
  for (;;) {
    const pc::Key k = firstKey ? *firstKey : ui_.keys.read();
    firstKey.reset();
    int next = menu_;
    // Also zero when a menu shows only its title, which turns off the vertical arrows and the
    // initials.
    const int items = pullDownOpen_ ? static_cast<int>(entries(menu_).size()) : 0;
    if (k.extended()) {
      switch (k.scan) {
        case pc::keys::kLeft:
          if (menuCount() > 0) next = menu_ <= 0 ? menuCount() - 1 : menu_ - 1;
          break;
        case pc::keys::kRight:
          if (menuCount() > 0) next = menu_ + 1 >= menuCount() ? 0 : menu_ + 1;
          break;
        case pc::keys::kUp:
          // Position 0, with no entry marked, is part of the cycle: with three entries Up goes 0,
          // 3, 2, 1, 0.
          if (items > 0) select(item_ == 0 ? items : item_ - 1);
          break;
        case pc::keys::kDown:
          if (items > 0) select(item_ == items ? 0 : item_ + 1);
          break;
        case pc::keys::kPgUp:
        case pc::keys::kPgDn:
          if (viewActive_) {
            reset();
            drawNormal();
            return {Event::ViewKey, {}, k};
          }
          break;
        default:
          if (auto hot = hotKeyMenu(k.scan)) next = *hot;
          break;
      }
    } else if (k.ch == pc::keys::kEnter) {
      // Keeps item_, which chosen needs; reset may run only after chosen, as it clears both menu_
      // and item_. With no entry marked, Enter gives the menu's own command, if it has one.
      closePullDown(false);
      drawNormal();
      const auto command = chosen();
      reset();
      if (!command) return {};
      return {Event::Chosen, *command};
    } else if (k.ch == pc::keys::kEsc) {
      reset();
      drawNormal();
      return {};
    } else if (items > 0) {
      // an entry's initial selects it
      const auto offered = entries(menu_);
      for (int i = 1; i <= items; ++i) {
        const std::string& text = offered[static_cast<size_t>(i - 1)]->text;
        // The cast keeps codes above 127 from going negative, which tolower does not allow; -1 is
        // EOF, which it accepts.
        int first = text.empty() ? -1 : static_cast<unsigned char>(text[0]);
        // Skipping the marked entry lets a repeated initial alternate between the first two
        // entries that share it.
        if (i != item_ && std::tolower(first) == std::tolower(k.ch)) {
          select(i);
          break;
        }
      }
    }
    if (next != menu_) show(next);
  }
}

}  // namespace torvino::ui
