/*
 * Works out folders from the environment and from user-dirs.dirs, and turns "~" paths into full
 * ones and back. Everything rests on homeFolder, whose empty path means "no home" and is passed on
 * by the callers rather than joined to, which would make a relative path. Nothing is cached and no
 * folder is created here.
 */
#include "launcher/user_folders.hpp"

#include <cstdlib>
#include <fstream>

namespace launcher {
namespace {

// A relative or empty XDG_CONFIG_HOME is passed over in favour of ~/.config.
std::filesystem::path configFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return xdg;
  auto home = homeFolder();
  return home.empty() ? home : home / ".config";
}

// A value of user-dirs.dirs: "$HOME/Documenti" or "/srv/documenti", in double quotes; anything
// else is not taken, as xdg-user-dirs takes nothing else.
std::filesystem::path folderValue(std::string_view value) {
  // The size is tested first because a lone quote is both front and back, and size() - 2 would
  // then wrap around.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
  value = value.substr(1, value.size() - 2);
  std::string unquoted;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    unquoted += value[i];
  }
  std::string_view v = unquoted;
  if (v == "$HOME") return homeFolder();
  if (v.substr(0, 6) == "$HOME/") return homeFolder().empty() ? std::filesystem::path() : homeFolder() / v.substr(6);
  if (!v.empty() && v.front() == '/') return std::filesystem::path(v);
  return {};
}

}  // namespace

std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? std::filesystem::path(home) : std::filesystem::path();
}

std::filesystem::path expandHome(std::string_view path) {
  auto home = homeFolder();
  if (home.empty() || path.empty() || path.front() != '~') return std::filesystem::path(path);
  if (path.size() == 1) return home;
  if (path[1] == '/') return home / path.substr(2);
  return std::filesystem::path(path);  // ~user is a shell's, not ours
}

std::string displayPath(const std::filesystem::path& path) {
  auto home = homeFolder().lexically_normal();
  auto p = path.lexically_normal();
  // With "/" as home every absolute path would be under it and turn into "~/...".
  if (home.empty() || home == "/") return p.string();
  auto rel = p.lexically_relative(home);
  // Whole components are compared, not characters: for home /home/ada, /home/adax/a gives
  // ../adax/a and is left in full.
  if (rel.empty() || *rel.begin() == "..") return p.string();
  return rel == "." ? "~" : "~/" + rel.string();
}

std::filesystem::path userFolder(std::string_view name) {
  const std::string key = "XDG_" + std::string(name) + "_DIR";
  std::filesystem::path found;
  if (auto config = configFolder(); !config.empty()) {
    std::ifstream in(config / "user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(key + "=", 0) != 0) continue;
      // The last usable line wins; a later line with a value that is not taken leaves the earlier
      // one standing.
      if (auto value = folderValue(line.substr(key.size() + 1)); !value.empty()) found = value;
    }
  }
  if (found.empty())
    if (const char* env = std::getenv(key.c_str()); env && *env == '/') found = env;
  return found.empty() ? homeFolder() : found;
}

std::filesystem::path defaultPrintFolder() {
  auto folder = userFolder("DOCUMENTS");
  return folder.empty() ? folder : folder / "Quintara";
}

std::filesystem::path defaultPicturesFolder() {
  auto folder = userFolder("PICTURES");
  return folder.empty() ? folder : folder / "Quintara";
}

}  // namespace launcher
