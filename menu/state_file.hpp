#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pc/machine/disk.hpp"

namespace menu {

struct Session;

inline constexpr std::string_view kStateFileName = "menu.ini";
inline constexpr int kLastAdvertLine = 33;

// What menu.ini remembers between runs.
struct MenuState {
  bool monochrome = false;
  int advertIndex = 1;
  bool operator==(const MenuState&) const = default;
};

// The file's first two lines as numbers, with the range rules applied (a colour flag out of range
// means monochrome, an advertisement index out of range means 0); nullopt when it does not hold
// two numbers, so the caller takes the defaults.
std::optional<MenuState> parseStateFile(std::string_view text);
// Three lines, each a number as the program prints it and CR LF; the third is always 0.
std::string formatStateFile(const MenuState& state);

// The session's colour set and advertisement page from menu.ini; without a file that holds them,
// the set the machine started in and the first page.
void loadState(Session& session);
// menu.ini for the session's colour set and advertisement page.
pc::DosError saveState(Session& session);

}  // namespace menu
