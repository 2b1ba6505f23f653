#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rastelo {

class ScreenPainter;

// The panel of up to 13 items of 28 characters on the right of the screen, used by the main
// menu and the sub-menus. An empty item is a separator.
class MenuPanel {
 public:
  static constexpr int kItemWidth = 28;
  static constexpr int kMaxItems = 13;

  MenuPanel(ScreenPainter& screen, std::vector<std::string> items);

  // Draws the whole screen and lets the user move; `showPanel` draws the left part for the
  // selected item, at start and after every move. Returns the item chosen with Enter, or 0 after
  // F10. `selected` (1-based) is where it starts and where it was left.
  int choose(int& selected, const std::function<void(int)>& showPanel);

  const std::vector<std::string>& items() const { return items_; }
  void setItem(int number, std::string text) { items_[static_cast<size_t>(number - 1)] = std::move(text); }

 private:
  bool separator(int number) const { return items_[static_cast<size_t>(number - 1)].empty(); }
  int count() const { return static_cast<int>(items_.size()); }
  void drawFrame();
  void drawItem(int number, bool selected);
  void drawKeyHelp();

  ScreenPainter& screen_;
  std::vector<std::string> items_;
};

}  // namespace rastelo
