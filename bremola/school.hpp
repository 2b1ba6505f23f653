#pragma once
#include <string_view>

#include "pc/machine/cp437.hpp"

// The credit lines in the places of the school's name, its town and the author: shown on the main
// menu, the calculator's menu and the titration modules' menus. The main menu's box gives the
// author's line columns 52-79, the name's 50-79 and the town's 51-79.
namespace bremola::school {
using namespace pc::literals;
inline constexpr std::string_view kName = "Squadra Quintara"_cp437;
inline constexpr std::string_view kTown = "Disco Quintara 1989"_cp437;
inline constexpr std::string_view kCredit = "Redazione Quintara"_cp437;
}  // namespace bremola::school
