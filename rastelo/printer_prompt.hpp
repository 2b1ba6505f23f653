#pragma once

#include "pc/machine/bios_keys.hpp"

namespace rastelo {

struct Session;

inline constexpr char kPrintCancelled = static_cast<char>(pc::keys::kEsc);  // at the printer prompt

// Rows 23-25: prepare the printer, then "C" continuous forms or "S" single sheets (with the
// sheet choice) or any key; Esc cancels. Returns the key (C or S upper case, or Esc).
char printerPrompt(Session& session, bool sheetChoice);

}  // namespace rastelo
