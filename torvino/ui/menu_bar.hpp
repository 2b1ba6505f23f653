#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pc/machine/bios_keys.hpp"
#include "torvino/ui/menu_description.hpp"

namespace torvino::ui {

struct Ui;

// The menu bar on row 0 and its pull-down menus, opened while ALT is held, as the program's
// description gives them.
class MenuBar {
 public:
  static constexpr int kNoMenu = -1;

  // What waiting for a command gave.
  struct Event {
    enum Kind { Nothing, Chosen, ViewKey } kind = Nothing;
    int command = 0;  // the command chosen, as the description names it
    pc::Key key{};    // the key handed to a view
  };

  MenuBar(Ui& ui, MenuDescription menus);

  // Idle: if ALT is held, runs the bar; otherwise looks at one key without waiting and hands
  // PgUp, PgDn, Up and Down to an active view.
  Event waitForCommand();
  // Runs the bar until a command is chosen or ESC; `firstKey` is a key already read. The bar is
  // closed again when it hands back what it gave.
  Event activate(std::optional<pc::Key> firstKey = std::nullopt);

  void reset();
  void drawNormal();

  // The program's state, which picks the titles, entries and hot keys offered.
  void setState(int state) { state_ = state; }
  int state() const { return state_; }
  bool viewActive() const { return viewActive_; }
  void setViewActive(bool active) { viewActive_ = active; }
  // Ticks the entry of the command in its menu (a menu ticks one entry at most), or no entry of it.
  void tick(int command);
  void clearTick(int command);

 private:
  // What the bar keeps of a menu besides its description.
  struct Shown {
    int window = 0;  // pull-down window slot, made on first use
    std::optional<int> ticked;
  };

  int menuCount() const { return static_cast<int>(menus_.menus.size()); }
  const Menu& menu(int index) const { return menus_.menus[static_cast<size_t>(index)]; }
  std::vector<const MenuEntry*> entries(int menu) const;
  const std::string& title(int menu) const;
  std::optional<int> menuOfCommand(int command) const;
  std::optional<int> hotKeyMenu(uint8_t scan) const;
  // The command RETURN runs on what the bar shows, if any.
  std::optional<int> chosen() const;
  std::string barText() const;
  void drawActive();
  void show(int menu);
  void closePullDown(bool clearItem = true);
  void drawItem(int item, bool selected);
  void select(int item);

  Ui& ui_;
  MenuDescription menus_;
  std::vector<Shown> shown_;
  int state_ = 0;
  bool viewActive_ = false;
  int menu_ = kNoMenu;
  int item_ = 0;
  bool pullDownOpen_ = false;
};

}  // namespace torvino::ui
