#pragma once
#include <array>
#include <string_view>

namespace menu {

struct Session;

inline constexpr int kAdvertLineCount = 34;  // line 0 is always empty
inline constexpr int kAdvertRows = 17;

const std::array<std::string_view, kAdvertLineCount>& advertisementLines();

// Shows the page that starts at the session's advertIndex in the right panel and moves the index on
// to the next page.
void drawAdvertPanel(Session& session);

}  // namespace menu
