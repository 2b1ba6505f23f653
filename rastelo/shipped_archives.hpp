#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "rastelo/dbase/dbase.hpp"

namespace pc {
class Disk;
}

namespace rastelo {

// The counter's starting value: the last society code given, so the first society gets 1.
inline constexpr int kFirstCounterValue = 0;

// Writes the three empty archives and the counter, replacing any there; 0 or the kit's status.
int writeShippedArchives(pc::Disk& disk, dbase::Date date);

// A society code as stored: number text with its leading blank, blank-padded to the width; a
// code as wide as the field goes without the blank.
std::string codeText(double code, int width);
// A society code as stored, read back: a whole number from 0 to 99999 with blanks around it (all
// blanks, as a blank number field, is 0); nothing when the text is none, as in a damaged counter.
std::optional<double> storedCode(std::string_view text);

}  // namespace rastelo
