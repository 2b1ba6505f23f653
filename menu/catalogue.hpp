#pragma once
#include <array>
#include <string>
#include <string_view>

namespace menu {

// One entry of the built-in catalogue: its eight text fields, as the disk lists them.
struct CatalogueEntry {
  std::string_view title;          // always 23 characters
  std::string_view needsGraphics;  // "1" or "0"
  std::string_view programName;    // written into program.bat
  std::string_view reserved3, reserved4, reserved5;
  std::string_view ramKbytes;    // decimal text
  std::string_view usesPrinter;  // "1" or "0"
};

inline constexpr int kEntryCount = 7;
inline constexpr int kSubscriptionEntry = 5;
inline constexpr int kFarewellEntry = 6;

const std::array<CatalogueEntry, kEntryCount>& catalogue();

// A yes/no field says no when its text occurs inside "0 " (so "0", "0 ", " " and "" all say no).
bool fieldSaysNo(std::string_view field);
// The numeric value of the memory field (its leading digits; 0 when there are none).
int ramKbytesValue(const CatalogueEntry& entry);
// The title cut after its last non-blank character among its first 22.
std::string_view shortTitle(const CatalogueEntry& entry);

}  // namespace menu
