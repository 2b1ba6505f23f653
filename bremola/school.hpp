#pragma once
#include <string_view>

// The lines that name the school where the program was written: shown on the main menu, the
// calculator's menu and the titration modules' menus.
namespace bremola::school {
inline constexpr std::string_view kName = "I.T.I.S. \"G. Ferraresi\"";
inline constexpr std::string_view kTown = "Castelvarano (MO)";
inline constexpr std::string_view kCredit = "di L. Corradi";
}  // namespace bremola::school
