#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pc/machine/bios_keys.hpp"
#include "torvino/ui/command.hpp"

namespace torvino::ui {

struct Ui;

// Which view is on screen; it decides what the third menu holds.
enum class View { None, Matchday, Table };

// The menu bar on row 0 and its six pull-down menus, opened while ALT is held.
class MenuBar {
 public:
  static constexpr int kMenus = 6;
  static constexpr int kNoMenu = -1;

  struct Item {
    std::string text;  // code page 437
    Command command;
  };
  struct Menu {
    std::string title;  // code page 437
    int column = 0;
    std::vector<Item> items;
    int width = 0;
    int ticked = 0;  // 0 = none
    int window = 0;  // pull-down window slot, made on first use
    std::optional<Command> own;  // what RETURN runs on a menu that opens no items
  };

  // What waiting for a command gave.
  struct Event {
    enum Kind { Nothing, Chosen, ViewKey } kind = Nothing;
    Command command{};  // the command chosen
    pc::Key key{};      // the key handed to a view
  };

  explicit MenuBar(Ui& ui);

  // Idle: if ALT is held, runs the bar; otherwise looks at one key without waiting and hands
  // PgUp, PgDn, Up and Down to an active view.
  Event waitForCommand();
  // Runs the bar until a command is chosen or ESC; `firstKey` is a key already read. The bar is
  // closed again when it hands back what it gave.
  Event activate(std::optional<pc::Key> firstKey = std::nullopt);

  void reset();
  void drawNormal();

  // What the menus offer.
  void setLeagueOpen(bool open);
  void setView(View view);
  View view() const { return view_; }
  bool viewActive() const { return viewActive_; }
  void setViewActive(bool active) { viewActive_ = active; }
  // Ticks the entry of the command in its menu (a menu ticks one entry at most).
  void tick(Command command);

 private:
  // The command RETURN runs on what the bar shows, if any.
  std::optional<Command> chosen() const;
  std::string barText() const;
  void drawActive();
  void show(int menu);
  void closePullDown(bool clearItem = true);
  void drawItem(int item, bool selected);
  void select(int item);

  Ui& ui_;
  std::array<Menu, kMenus> menus_;
  View view_ = View::None;
  bool viewActive_ = false;
  int menu_ = kNoMenu;
  int item_ = 0;
  bool pullDownOpen_ = false;
};

}  // namespace torvino::ui
