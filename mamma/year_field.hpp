#pragma once
#include <string>
#include <string_view>

#include "mamma/session.hpp"

namespace mamma {

// `yearField`: the two characters typed after the printed "19" on row 7 (columns 60 and 61).
// Enter ends it at any time; Left arrow takes the last character back.
std::string yearField(Session& session);

// A year text is refused when it holds anything but digits and blanks, or is two blanks.
bool yearAccepted(std::string_view text);

// The numeric value of an accepted year text; blanks are ignored and no digits count as 0.
int yearValue(std::string_view text);

}  // namespace mamma
