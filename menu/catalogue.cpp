/*
 * Holds the fixed list of menu entries and reads its text fields as the menu needs them.
 */
#include "menu/catalogue.hpp"

#include "pc/runtime/answer_value.hpp"

namespace menu {

const std::array<CatalogueEntry, kEntryCount>& catalogue() {
  // kSubscriptionEntry and kFarewellEntry are indexes into this table, 5 and 6, so the last two
  // entries must stay in place.
  static constexpr std::array<CatalogueEntry, kEntryCount> entries{{
      {"Didattica: Bremola     ", "1", "bremola", "1", "0", "0", "256", "0"},
      {"Gioco: Pastuga         ", "1", "pastuga", "1", "0", "0", "256", "0"},
      {"Societa' sportive      ", "0", "rastelo", "1", "0", "0", "256", "1"},
      {"Gestione campionato    ", "0", "torvino", "1", "0", "0", "256", "1"},
      {"L'INPS e la maternita' ", "0", "mamma", "1", "0", "0", "256", "0"},
      {"Abbonamento automatico ", "", "", "", "", "", "", ""},
      {"FINE                   ", "", "", "", "", "", "", ""},
  }};
  return entries;
}

// An empty text is found at position 0, so an empty field says no; "1" is not found and says yes.
bool fieldSaysNo(std::string_view field) { return std::string_view("0 ").find(field) != std::string_view::npos; }

int ramKbytesValue(const CatalogueEntry& entry) { return static_cast<int>(pc::answerValue(entry.ramKbytes)); }

std::string_view shortTitle(const CatalogueEntry& entry) {
  std::string_view t = entry.title.substr(0, 22);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace menu
