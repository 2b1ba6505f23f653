#pragma once
#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pc/host/headless/headless_host.hpp"

namespace launcher {

// What the command line and the settings file ask for.
struct Options {
  std::string program;
  std::string frontend;
  std::string disk;
  std::string keys;
  std::string screen;
  std::string attributes;
  std::string picture;
  std::string printer;  // a route; empty: the front-end's default
  std::string paper = "a4";
  std::string soundLog;
  int memory = 640;
  std::string adapter = "colour";
  int videoMode = -1;
  bool writeProtected = false;
  bool printerOffline = false;
  std::string sound = "on";
  std::string terminalGraphics = "auto";
  double idleLimit = pc::HeadlessHost::kDefaultIdleLimit;
  std::vector<std::string> restoreFiles;
  bool force = false;
  bool restore = false;  // the restore command was given
};

// The settings file: $XDG_CONFIG_HOME/quintara/quintara.ini, or ~/.config/quintara/quintara.ini.
std::filesystem::path defaultSettingsFile();

// Reads the command line over the settings file (the command line wins) into `options`. Returns
// the exit status when quintara is to stop here: 0 after the help, 2 after one line on `err` for a
// bad option or a bad line of the settings file (naming the file and the line).
std::optional<int> readOptions(int argc, const char* const* argv, const std::vector<std::string>& programNames,
                               Options& options, std::ostream& out, std::ostream& err);

}  // namespace launcher
