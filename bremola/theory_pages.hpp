#pragma once
#include <array>
#include <string_view>

namespace bremola {

// A page of theory in the left pane of the main menu: a title of 20 characters at row 2 and 18
// lines of up to 36 characters at rows 4 to 21 (each shown padded to 36, so a page covers the one
// before it whole).
struct TheoryPage {
  std::string_view title;
  std::array<std::string_view, 18> lines;
};

inline constexpr int kTheoryPages = 4;
const TheoryPage& theoryPage(int number);  // 1 to 4

}  // namespace bremola
