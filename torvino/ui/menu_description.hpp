#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace torvino::ui {

// Some of the states a program puts its menus in, numbered from 0 to 31 (or an enumeration's
// values). Made from no list, it holds every state.
class MenuStates {
 public:
  constexpr MenuStates() = default;
  template <class State>
  constexpr MenuStates(std::initializer_list<State> states) : bits_(0) {
    for (State s : states) bits_ |= 1u << static_cast<int>(s);
  }
  constexpr bool has(int state) const { return state >= 0 && state < 32 && ((bits_ >> state) & 1u) != 0; }

 private:
  uint32_t bits_ = ~0u;
};

// One line of a pull-down. Its first character is the letter that selects it.
struct MenuEntry {
  std::string text;  // code page 437
  int command = 0;   // what RETURN on it hands back
  MenuStates offered{};
};

// What the bar shows for a menu; the first one offered in the bar's state stands there.
struct MenuTitle {
  std::string text;  // code page 437
  MenuStates shown{};
};

// An ALT+letter that shows a menu, by the scan code the BIOS gives for it. Several menus may share
// one: it shows the first of them not already shown.
struct MenuHotKey {
  uint8_t scan = 0;
  MenuStates works{};
};

struct Menu {
  std::vector<MenuTitle> titles;
  int titleColumn = 0;  // on row 0
  int column = 0;       // the pull-down's left column; its top is row 1
  int width = 0;        // the pull-down's width, frame included
  std::vector<MenuHotKey> hotKeys;
  std::vector<MenuEntry> entries;
  std::optional<int> own;  // what RETURN hands back while no entry is selected
};

// A text of the bar that opens nothing, such as the help key's.
struct BarLabel {
  int column = 0;
  std::string text;  // code page 437
};

// A program's menus: the bar's menus in its order (Left and Right go round them) and its labels.
struct MenuDescription {
  std::vector<Menu> menus;
  std::vector<BarLabel> labels;
};

}  // namespace torvino::ui
