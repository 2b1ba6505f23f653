#pragma once
#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pc/host/headless/headless_host.hpp"
#include "pc/host/printing/pdf_pages.hpp"
#include "pc/host/terminal/terminal_probe.hpp"
#include "pc/machine/profile.hpp"

namespace launcher {

enum class Frontend { Sdl, Terminal, Headless };

// What the command line and the settings file ask for; paths with a leading ~ already expanded.
struct Options {
  std::string program;
  std::optional<Frontend> frontend;  // none: the window where there is a display, else the terminal
  std::string disk;
  std::string keys;
  std::string screen;
  std::string attributes;
  std::string picture;
  std::string printer;  // a route; empty: the front-end's default
  pc::printing::PaperSize paper = pc::printing::PaperSize::A4;
  std::string pictures;  // where F12 saves; empty: the pictures folder
  std::string soundLog;
  int memory = 640;
  pc::Adapter adapter = pc::Adapter::Colour;
  int videoMode = -1;
  bool writeProtected = false;
  bool printerOffline = false;
  bool sound = true;
  pc::terminal::GraphicsChoice terminalGraphics = pc::terminal::GraphicsChoice::Auto;
  double idleLimit = pc::HeadlessHost::kDefaultIdleLimit;
  bool fullscreen = false;
  int scale = 0;  // 0: as large as the desktop allows, up to twice the picture
  std::vector<std::string> restoreFiles;
  bool force = false;
  bool restore = false;                // the restore command was given
  std::filesystem::path settingsFile;  // the one read, or to be written by --write-config
  bool writeSettings = false;
};

// The settings file: $XDG_CONFIG_HOME/quintara/quintara.ini, or ~/.config/quintara/quintara.ini.
std::filesystem::path defaultSettingsFile();

// Reads the command line over the settings file (the command line wins) into `options`. Returns
// the exit status when quintara is to stop here: 0 after the help or the version, 2 after one line
// on `err` for a bad option or a bad line of the settings file (naming the file and the line).
std::optional<int> readOptions(int argc, const char* const* argv, const std::vector<std::string>& programNames, Options& options,
                               std::ostream& out, std::ostream& err);

// The settings file with every setting at its default, commented out, each with what it does.
std::string defaultSettingsText(const std::vector<std::string>& programNames);

}  // namespace launcher
