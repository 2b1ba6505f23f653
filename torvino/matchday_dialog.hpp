#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace torvino {

namespace ui {
struct Ui;
}

struct MatchdayChoice {
  int matchday = 0;   // 1 to 38
  std::string typed;  // the two characters as typed
};

// The small "Giornata  n." window with its title on the frame ("╡ Vai alla.. ╞" and the
// like) at column `left`, row 9, its field boxed from column `boxLeft` (the two windows do not
// centre the box alike); nothing on ESC or a number outside 1 to 38.
std::optional<MatchdayChoice> askMatchday(ui::Ui& ui, int left, int boxLeft, std::string_view title);

}  // namespace torvino
