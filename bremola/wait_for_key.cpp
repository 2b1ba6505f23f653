/*
 * Waits for a key while keeping the clock on the screen; waitForKey adds a message on row 25 and
 * blanks it once keyShowingClock has returned the key.
 */
#include "bremola/wait_for_key.hpp"

#include <cmath>
#include <string>

#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "pc/machine/machine.hpp"

namespace bremola {

pc::Key keyShowingClock(Session& s, int row, int column, int foreground, int background,
                        const std::function<void()>& beforeEachLook) {
  for (;;) {
    if (beforeEachLook) beforeEachLook();
    if (auto key = s.machine.pollKey()) return *key;
    setColour(s, foreground, background);
    showClock(s, row, column);
    const double now = s.machine.clock().timeOfDay();
    // At 12.3 seconds this is 0.7; the extra thousandth below makes the wait end just after the
    // second has changed.
    const double toNextSecond = std::floor(now) + 1 - now;
    s.machine.waitForKey(toNextSecond + 0.001);
  }
}

pc::Key waitForKey(Session& s, std::string_view message) {
  printAt(s, 25, 1, message);
  const pc::Key key = keyShowingClock(s, 1, 70, s.writer.foreground(), s.writer.background());
  printAt(s, 25, 1, std::string(77, ' '));
  return key;
}

}  // namespace bremola
