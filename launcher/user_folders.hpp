#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace launcher {

// The home folder ($HOME); empty when there is none.
std::filesystem::path homeFolder();
// A path as written in a setting: a leading "~" or "~/" is the home folder.
std::filesystem::path expandHome(std::string_view path);
// A path as the person would write it: "~/Documenti/Quintara/stampa0001.pdf" under the home folder.
std::string displayPath(const std::filesystem::path& path);
// One of the XDG user folders ("DOCUMENTS", "PICTURES") as xdg-user-dirs knows it: the line
// XDG_<NAME>_DIR of user-dirs.dirs in the configuration folder, else the variable of that name,
// else the home folder.
std::filesystem::path userFolder(std::string_view name);
// Where print jobs and pictures of the screen go unless a setting says otherwise, made when first
// needed; empty without a home folder.
std::filesystem::path defaultPrintFolder();
std::filesystem::path defaultPicturesFolder();

}  // namespace launcher
