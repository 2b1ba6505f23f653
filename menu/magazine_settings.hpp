#pragma once
#include <string_view>

// What the disk says about the magazine and its publisher: the one place to change for another
// issue. Texts in code page 437.
namespace menu::settings {

inline constexpr int kIssueNumber = 4;
inline constexpr std::string_view kIssueDate = " Agosto - Settembre '89";

inline constexpr std::string_view kVersion = "Versione 1.1";
// Shown in the version box from column 33, so it must end inside the box (column 52).
inline constexpr std::string_view kCreditLine = "Redazione Quintara";

inline constexpr std::string_view kPublisherName = "Morvena Srl";
inline constexpr std::string_view kPublisherStreet = "Via dei Tipografi 14";
inline constexpr std::string_view kPublisherPostalCode = "20124";
inline constexpr std::string_view kPublisherTown = "Milano";
inline constexpr std::string_view kPostalAccount = "18273645";
inline constexpr std::string_view kPrice = "64.000";

}  // namespace menu::settings
