#pragma once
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

}  // namespace rastelo
