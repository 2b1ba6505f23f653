#pragma once
#include "pc/keyboard.hpp"

namespace bremola {

// The numeric value of a key as the menus read it: its digit, 0 for anything else.
inline int keyValue(pc::Key key) { return key.ch >= '0' && key.ch <= '9' ? key.ch - '0' : 0; }

}  // namespace bremola
