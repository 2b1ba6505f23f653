#include "bremola/wait_for_key.hpp"

#include <string>

#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "pc/machine.hpp"

namespace bremola {

pc::Key waitForKey(Session& session, std::string_view message) {
  printAt(session, 25, 1, message);
  std::optional<pc::Key> key;
  while (!(key = session.machine.pollKey())) showClock(session, 1, 70);
  printAt(session, 25, 1, std::string(77, ' '));
  return *key;
}

}  // namespace bremola
