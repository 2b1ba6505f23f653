#include "torvino/ui/menu_bar.hpp"

#include <cctype>

#include "torvino/ui/toolkit.hpp"
#include "pc/machine/cp437.hpp"

namespace torvino::ui {

using namespace pc::literals;

namespace {

const char* const kTableTitle = "Classifica";
const char* const kMatchdayTitle = " Giornate ";
constexpr pc::Cp437Text kTick = "√"_cp437;  // the square-root sign serves as a tick

}  // namespace

MenuBar::MenuBar(Ui& ui) : ui_(ui) {
  menus_[0] = {"☺"_cp437, 0, {}, 0};
  menus_[0].own = Command::Credits;
  menus_[1] = {"Archivio", 1,
               {{"Nuovo      ", Command::NewLeague},
                {"Apri       ", Command::OpenLeague},
                {"Salva      ", Command::Save},
                {"Salva come ", Command::SaveAs},
                {"Chiudi     ", Command::CloseLeague},
                {"Fine       ", Command::Leave}},
               14};
  menus_[2] = {"Visualizza", 11, {}, 14};
  menus_[3] = {kTableTitle, 23, {}, 15};
  menus_[4] = {"Stampa", 35, {}, 14};
  menus_[5] = {"Colore", 43, {{"Si ", Command::Colour}, {"No ", Command::Monochrome}}, 6};
}

std::string MenuBar::barText() const {
  std::string text = "☺  Archivio  Visualizza  Classifica  Stampa  Colore                F1 = Aiuto   "_cp437;
  text.replace(25, 10, menus_[3].title);
  return text;
}

void MenuBar::drawNormal() { ui_.screen.put(0, 0, barText(), ui_.colours.bar()); }
void MenuBar::drawActive() { ui_.screen.put(0, 0, barText(), ui_.colours.barActive()); }

void MenuBar::setLeagueOpen(bool open) {
  using Items = std::vector<Item>;
  menus_[2].items = open ? Items{{"Giornate   ", Command::ShowMatchdays}, {"Classifica ", Command::ShowTable}} : Items{};
  menus_[4].items = open ? Items{{"Giornate   ", Command::PrintMatchdays}, {"Classifica ", Command::PrintTable}} : Items{};
  if (!open) {
    menus_[2].ticked = 0;
    setView(View::None);
  }
}

void MenuBar::setView(View view) {
  view_ = view;
  auto& third = menus_[3];
  if (view == View::Matchday) {
    third.title = kMatchdayTitle;
    third.items = {{"Vai alla..  ", Command::GoToMatchday}, {"Modifica    ", Command::EditResults}};
    third.ticked = 0;
    menus_[2].ticked = 1;
  } else {
    third.title = kTableTitle;
    third.items = view == View::Table
                      ? std::vector<Item>{{"Fino alla.. ", Command::TableUpTo}, {"Attuale     ", Command::TableCurrent}}
                      : std::vector<Item>{};
    menus_[2].ticked = view == View::Table ? 2 : 0;
  }
}

void MenuBar::tick(Command command) {
  for (auto& m : menus_)
    for (size_t i = 0; i < m.items.size(); ++i)
      if (m.items[i].command == command) m.ticked = static_cast<int>(i + 1);
}

std::optional<Command> MenuBar::chosen() const {
  if (menu_ == kNoMenu) return std::nullopt;
  const auto& m = menus_[static_cast<size_t>(menu_)];
  if (item_ > 0) return m.items[static_cast<size_t>(item_ - 1)].command;
  return m.own;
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
  const auto& m = menus_[static_cast<size_t>(menu_)];
  std::string text = m.ticked == item ? kTick : " "_cp437;
  text += m.items[static_cast<size_t>(item - 1)].text;
  auto& c = ui_.colours;
  ui_.screen.put(1 + item, m.column + 1, text, selected ? c.pullDownSelected() : c.pullDownItem());
}

void MenuBar::show(int menu) {
  closePullDown();
  menu_ = menu;
  drawActive();
  auto& m = menus_[static_cast<size_t>(menu)];
  ui_.screen.put(0, menu == 0 ? 0 : m.column + 2, m.title, ui_.colours.barTitle());
  if (m.items.empty()) return;
  int height = static_cast<int>(m.items.size()) + 2;
  if (m.window == 0) m.window = ui_.windows.make(m.width, height, true);
  if (m.window == 0) return;
  ui_.windows.open(m.window, m.column, 1);
  Rect r{m.column, 1, m.width, height};
  ui_.screen.clear(r, ui_.colours.pullDownItem());
  ui_.screen.frame(r, pc::FrameLine::Single, ui_.colours.pullDownFrame());
  pullDownOpen_ = true;
  for (int i = 1; i <= static_cast<int>(m.items.size()); ++i) drawItem(i, false);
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
  switch (k->scan) {
    // ALT and a menu's letter pressed together between two looks: the key opens the bar
    case pc::keys::kAltI:
    case pc::keys::kAltA:
    case pc::keys::kAltV:
    case pc::keys::kAltS:
    case pc::keys::kAltG:
    case pc::keys::kAltC: return activate(*k);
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
    int items = pullDownOpen_ ? static_cast<int>(menus_[static_cast<size_t>(menu_)].items.size()) : 0;
    if (k.extended()) {
      switch (k.scan) {
        case pc::keys::kAltI: next = 0; break;
        case pc::keys::kAltA: next = 1; break;
        case pc::keys::kAltV: next = 2; break;
        case pc::keys::kAltS: next = 4; break;
        case pc::keys::kAltG:
          if (view_ == View::Matchday) next = 3;
          break;
        case pc::keys::kAltC: next = view_ == View::Table && menu_ != 3 ? 3 : 5; break;
        case pc::keys::kLeft: next = menu_ <= 0 ? kMenus - 1 : menu_ - 1; break;
        case pc::keys::kRight: next = menu_ + 1 >= kMenus ? 0 : menu_ + 1; break;
        case pc::keys::kUp:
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
        default: break;
      }
    } else if (k.ch == pc::keys::kEnter) {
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
      const auto& m = menus_[static_cast<size_t>(menu_)];
      for (int i = 1; i <= items; ++i) {
        int first = static_cast<unsigned char>(m.items[static_cast<size_t>(i - 1)].text[0]);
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
