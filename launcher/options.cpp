#include "launcher/options.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "launcher/input_file.hpp"
#include "pc/host/printing/routes.hpp"

namespace launcher {
namespace {

// The settings file read only up to a line, to find the line that spoils it.
class SettingsUpToLine : public CLI::ConfigINI {
 public:
  explicit SettingsUpToLine(int lines) : lines_(lines) {}
  std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
    std::string head, line;
    for (int i = 0; i < lines_ && std::getline(input, line); ++i) head += line + "\n";
    std::istringstream part(head);
    return CLI::ConfigINI::from_config(part);
  }

 private:
  int lines_;
};

struct Commands {
  CLI::App* run = nullptr;
  CLI::App* restore = nullptr;
};

// Every option of quintara; `settings` empty: no settings file is read.
Commands describe(CLI::App& app, Options& o, const std::vector<std::string>& names, const std::string& settings,
                  std::shared_ptr<CLI::Config> format) {
  app.set_help_flag("-h,--help", "Show the options");
  app.footer(
      "Every long option can also be set in the settings file, one 'name = value' a line (such as\n"
      "'printer = lp'); the command line wins.\n"
      "In the window and the terminal, Ctrl+F11 switches the disk's write protection on or off and Ctrl+F12\n"
      "the printer's ready state; the title says the new state for a few seconds. In the window F11\n"
      "switches full screen and F12 saves a picture of the screen into the disk folder.");
  Commands c;
  c.run = app.add_subcommand("run", "Run one program of the disk");
  c.run->add_option("program", o.program, "menu, rastelo, bremola, mamma, pastuga or torvino")
      ->required()
      ->check(CLI::IsMember(names));
  c.run->fallthrough();
  c.restore = app.add_subcommand("restore", "Copy files the disk ships back into the disk folder (all when none is named)");
  c.restore->add_option("files", o.restoreFiles, "The files to copy back, such as quintara.bat");
  c.restore->add_flag("--force", o.force, "Copy over a file that is in the disk folder");
  c.restore->fallthrough();
  app.add_option("--frontend", o.frontend, "sdl, terminal or headless (default: the window where there is a display)")
      ->check(CLI::IsMember({"sdl", "terminal", "headless"}));
  app.add_option("--disk", o.disk, "The disk folder (default: quintara/disk in the per-user data folder, seeded with the disk's files)");
  app.add_option("--keys", o.keys, "Key script for the headless front-end (- for standard input)");
  app.add_option("--screen", o.screen, "Write the final text screen here (25 UTF-8 lines)");
  app.add_option("--attributes", o.attributes, "Write the final attributes here (25 lines of hex)");
  app.add_option("--picture", o.picture, "Write a PNG picture of the final screen here");
  app.add_option("--printer", o.printer,
                 "Where printing goes: pdf:DIR (a PDF file per job), lp or lp:QUEUE (the system's printers), "
                 "FILE or raw:FILE (the bytes appended); default: pdf: into the disk folder, headless raw: into stampante.prn there")
      ->check(CLI::Validator(
          [](std::string& text) { return pc::printing::parseRoute(text) ? std::string() : "not a printer route: " + text; },
          "ROUTE"));
  app.add_option("--paper", o.paper, "a4 or letter, for pdf: and lp")->check(CLI::IsMember({"a4", "letter"}));
  app.add_option("--sound-log", o.soundLog, "Write one line per tone: start, frequency, duration");
  app.add_option("--memory", o.memory, "Memory in Kbytes")->check(CLI::Range(16, 1024));
  app.add_option("--adapter", o.adapter, "colour, mono or text")->check(CLI::IsMember({"colour", "color", "mono", "text"}));
  app.add_option("--video-mode", o.videoMode, "Initial BIOS video mode")->check(CLI::Range(0, 255));
  app.add_flag("--write-protected", o.writeProtected, "The disk is write-protected");
  app.add_flag("--printer-offline", o.printerOffline, "The printer is not ready");
  app.add_option("--sound", o.sound, "on or off")->check(CLI::IsMember({"on", "off"}));
  app.add_option("--terminal-graphics", o.terminalGraphics,
                 "Pictures in the terminal: auto (ask the terminal), sixel, kitty or off")
      ->check(CLI::IsMember({"auto", "sixel", "kitty", "off"}));
  app.add_option("--idle-limit", o.idleLimit, "Headless: machine seconds to go on after the key script")
      ->check(CLI::Validator(
          // a NaN passes every range and would keep a finished run polling for ever
          [](std::string& text) { return std::isnan(std::strtod(text.c_str(), nullptr)) ? "not a number: " + text : std::string(); },
          "SECONDS"))
      ->check(CLI::Range(0.0, 86400.0));
  if (!settings.empty()) {
    app.set_config("--config", settings, "The settings file");
    app.config_formatter(std::move(format));
    app.allow_config_extras(CLI::config_extras_mode::error);
  }
  return c;
}

std::string settingsFileOf(int argc, const char* const* argv) {
  // --config=FILE or --config FILE, the last one given
  std::string file = defaultSettingsFile().string();
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a.rfind("--config=", 0) == 0) file = a.substr(9);
    else if (a == "--config" && i + 1 < argc) file = argv[++i];
  }
  return file;
}

// Says which line of the settings file spoils it, once the command line alone is known to be good.
std::string settingsFault(int argc, const char* const* argv, const std::vector<std::string>& names, const CLI::ParseError& whole) {
  std::string file = settingsFileOf(argc, argv);
  int lineCount = 0;
  {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) ++lineCount;
  }
  for (int k = 1; k <= lineCount; ++k) {
    Options scratch;
    CLI::App app;
    describe(app, scratch, names, file, std::make_shared<SettingsUpToLine>(k));
    try {
      app.parse(argc, argv);
    } catch (const CLI::ConfigError&) {
      // the one CLI11 error that names no option: a name that is no setting, or a line that is no setting at all
      std::ifstream in(file);
      std::string line;
      for (int i = 0; i < k; ++i) std::getline(in, line);
      return file + ", line " + std::to_string(k) + ": not a setting of quintara: " + line;
    } catch (const CLI::ParseError& e) {
      return file + ", line " + std::to_string(k) + ": " + e.what();
    }
  }
  return file + ": " + whole.what();
}

}  // namespace

std::filesystem::path defaultSettingsFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "quintara" / "quintara.ini";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config" / "quintara" / "quintara.ini";
  return {};
}

std::optional<int> readOptions(int argc, const char* const* argv, const std::vector<std::string>& names, Options& o,
                               std::ostream& out, std::ostream& err) {
  // A settings file that is there but gives no text (a folder, a device, no permission) is said
  // here, in one line: it is no file to be read as empty.
  if (std::string file = settingsFileOf(argc, argv); !file.empty()) {
    std::error_code ec;
    if (std::filesystem::status(file, ec).type() != std::filesystem::file_type::not_found)
      if (auto read = readInputFile(file); !read.bytes) {
        err << "quintara: cannot read the settings file " << file << ": " << read.problem << "\n";
        return 2;
      }
  }
  CLI::App app{"quintara: the programs of the Quintara disk on a virtual PC", "quintara"};
  std::string settings = defaultSettingsFile().string();
  // Without a home there is no settings file, but --config still names one.
  Commands c = describe(app, o, names, settings.empty() ? std::string("quintara.ini") : settings, std::make_shared<CLI::ConfigINI>());
  if (settings.empty()) app.get_config_ptr()->default_str("");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    Options scratch;
    CLI::App bare;
    describe(bare, scratch, names, "", nullptr);
    bare.add_option("--config");  // the settings file is not read here
    try {
      bare.parse(argc, argv);
    } catch (const CLI::ParseError&) {
      err << "quintara: " << e.what() << "\n";
      return 2;
    }
    err << "quintara: " << settingsFault(argc, argv, names, e) << "\n";
    return 2;
  }
  o.restore = static_cast<bool>(*c.restore);
  return std::nullopt;
}

}  // namespace launcher
