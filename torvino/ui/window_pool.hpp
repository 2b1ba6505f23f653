#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "torvino/ui/text_canvas.hpp"

namespace torvino::ui {

// The windows of the pull-downs: 20 slots and a pool of 2800 bytes, from which every window takes
// width x height x 4 + 14 bytes once, when it is made; the pool is never given back. Windows open
// and close as a stack, each saving the cells it covers.
class WindowPool {
 public:
  static constexpr int kSlots = 20;
  static constexpr int kPoolBytes = 2800;

  // `report` shows a failure to the user (the message box).
  WindowPool(TextCanvas& screen, std::function<void(std::string_view)> report) : screen_(screen), report_(std::move(report)) {}

  static int bytesFor(int width, int height) { return width * height * 4 + 14; }

  // A new window: its slot 1-20, or 0 when none could be made (no free slot, a size out of range,
  // or the pool short, which is reported as "Fdef - Buffer esaurito").
  int make(int width, int height, bool framed);
  // Opens the window at (left, top) over the current one: the cells it covers are saved.
  void open(int slot, int left, int top);
  // Closes the current window, writing its cells back; the one it opened over becomes current.
  void close();
  int current() const { return current_; }
  int poolUsed() const { return used_; }

 private:
  struct Window {
    int width = 0, height = 0;
    bool framed = false;
    bool open = false;
    Rect at;
    int previous = 0;
    int cursorRow = 0, cursorCol = 0, cursorStart = 0, cursorEnd = 0;
    std::vector<pc::Cell> saved;
  };
  TextCanvas& screen_;
  std::function<void(std::string_view)> report_;
  std::array<Window, kSlots + 1> windows_{};  // slot 0 unused
  int made_ = 0;
  int used_ = 0;
  int current_ = 0;
};

}  // namespace torvino::ui
