#pragma once
#include <string_view>

#include "pc/keyboard.hpp"

namespace bremola {

struct Session;

// The routine every screen waits with: the message at row 25, column 1; while no key is there the
// time of day at row 1, column 70 on every poll; then row 25 blanked (77 blanks from column 1).
// Everything in the current colours. Returns the key.
pc::Key waitForKey(Session& session, std::string_view message);

}  // namespace bremola
