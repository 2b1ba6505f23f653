#pragma once
#include <string_view>

#include "pc/machine/cp437.hpp"

// The lines that name the school where the program was written: shown on the main menu, the
// calculator's menu and the titration modules' menus.
namespace bremola::school {
using namespace pc::literals;
inline constexpr std::string_view kName = "I.T.I.S. \"G. Ferraresi\""_cp437;
inline constexpr std::string_view kTown = "Castelvarano (MO)"_cp437;
inline constexpr std::string_view kCredit = "di L. Corradi"_cp437;
}  // namespace bremola::school
