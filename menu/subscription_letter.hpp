#pragma once
#include <string>
#include <vector>

#include "menu/subscription.hpp"

namespace pc {
class Printer;
}

namespace menu {

// The letter as printed lines (without line ends), each already indented to its column.
std::vector<std::string> letterLines(const Subscription& subscription);
// Sends the letter line by line, each ended by CR LF; false as soon as the printer is not ready.
bool printLetter(pc::Printer& printer, const Subscription& subscription);

}  // namespace menu
