#pragma once
#include <array>
#include <string>
#include <vector>

namespace torvino::ui {

struct Ui;

// Which view is on screen; it decides what the third menu holds.
enum class View { None, Matchday, Table };

// The menu bar on row 0 and its six pull-down menus, opened while ALT is held.
class MenuBar {
 public:
  static constexpr int kMenus = 6;
  static constexpr int kNoMenu = -1;

  struct Menu {
    std::string title;  // code page 437
    int column = 0;
    std::vector<std::string> items;
    int width = 0;
    int ticked = 0;  // 0 = none
    int window = 0;  // pull-down window slot, made on first use
  };

  // What waiting for a command gave.
  struct Event {
    enum Kind { Nothing, Command, ViewKey } kind = Nothing;
    int key = 0;  // the key handed to a view
  };

  explicit MenuBar(Ui& ui);

  // Idle: if ALT is held, runs the bar; otherwise looks at one key without waiting and hands
  // PgUp, PgDn, Up and Down to an active view.
  Event waitForCommand();
  // Runs the bar until a command is chosen or ESC; `firstKey` is a key already read.
  Event activate(int firstKey = 0);

  int shownMenu() const { return menu_; }
  int selectedItem() const { return item_; }
  // A command chosen with RETURN that names something to run.
  bool commandChosen() const { return menu_ == 0 || (menu_ > 0 && item_ > 0); }
  void reset();
  void drawNormal();

  // What the menus offer.
  void setLeagueOpen(bool open);
  void setView(View view);
  View view() const { return view_; }
  bool viewActive() const { return viewActive_; }
  void setViewActive(bool active) { viewActive_ = active; }
  void tick(int menu, int item) { menus_[static_cast<size_t>(menu)].ticked = item; }
  const Menu& menu(int m) const { return menus_[static_cast<size_t>(m)]; }

 private:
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
