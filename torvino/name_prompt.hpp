#pragma once
#include <optional>
#include <string>

namespace torvino {

struct Session;

// "Nome del campionato": the typed name, 64 characters blank-padded, or nothing when the user
// leaves with ESC or the first 6 characters are all blanks.
std::optional<std::string> askLeagueName(Session& session);

}  // namespace torvino
