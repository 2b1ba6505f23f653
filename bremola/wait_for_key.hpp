#pragma once
#include <functional>
#include <string_view>

#include "pc/machine/keyboard.hpp"

namespace bremola {

struct Session;

// The next key, with the time of day kept at (row, column) in the colours given while none is
// there. The old loops printed the time on every poll; here each look at the keyboard prints it and
// the machine then sleeps until a key or the clock's next second, which shows the same and costs
// no CPU. `beforeEachLook`, when given, runs before every look (a text printed again and again).
pc::Key keyShowingClock(Session& session, int row, int column, int foreground, int background = 0,
                        const std::function<void()>& beforeEachLook = {});

// The routine every screen waits with: the message at row 25, column 1; the time of day at row 1,
// column 70 while no key is there; then row 25 blanked (77 blanks from column 1). All in the
// current colours. Returns the key.
pc::Key waitForKey(Session& session, std::string_view message);

}  // namespace bremola
