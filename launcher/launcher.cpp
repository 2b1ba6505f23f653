#include "launcher/launcher.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "launcher/disk_folder.hpp"
#include "launcher/exit_prompt.hpp"
#include "launcher/frontends.hpp"
#include "launcher/restore.hpp"
#include "pc/command_interpreter.hpp"
#include "pc/frontends/headless/headless_host.hpp"
#include "pc/frontends/headless/screen_dump.hpp"
#include "pc/machine.hpp"

namespace launcher {
namespace {

struct Options {
  std::string program;
  std::string frontend;
  std::string disk;
  std::string keys;
  std::string screen;
  std::string attributes;
  std::string picture;
  std::string printer;
  std::string soundLog;
  int memory = 640;
  std::string adapter = "colour";
  int videoMode = -1;
  bool writeProtected = false;
  bool printerOffline = false;
  std::string sound = "on";
  std::string terminalGraphics = "auto";
  double idleLimit = 2.0;
  std::vector<std::string> restoreFiles;
  bool force = false;
};

// Fails early, with one line, when a dump cannot be written.
bool writable(const std::string& file) {
  if (file.empty()) return true;
  std::ofstream probe(file, std::ios::binary | std::ios::app);
  return static_cast<bool>(probe);
}

bool writeText(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::string soundLog(const pc::Speaker& speaker) {
  std::string out;
  char line[96];
  for (const auto& e : speaker.history()) {
    std::snprintf(line, sizeof line, "%.3f %.1f %.3f\n", e.start, e.hz, e.seconds);
    out += line;
  }
  return out;
}

}  // namespace

int launch(int argc, const char* const* argv, const std::vector<ProgramEntry>& programs) {
  Options o;
  CLI::App app{"quintara: the programs of the Quintara disk on a virtual PC", "quintara"};
  app.set_help_flag("-h,--help", "Show the options");
  app.footer(
      "In the window and the terminal, Ctrl+F11 switches the disk's write protection on or off and Ctrl+F12\n"
      "the printer's ready state; the title says the new state for a few seconds. In the window F11\n"
      "switches full screen and F12 saves a picture of the screen into the disk folder.");
  auto* run = app.add_subcommand("run", "Run one program of the disk");
  std::vector<std::string> names = diskProgramNames();
  for (const auto& p : programs)
    if (std::find(names.begin(), names.end(), p.name) == names.end()) names.push_back(p.name);
  run->add_option("program", o.program, "menu, rastelo, bremola, mamma, pastuga or torvino")
      ->required()
      ->check(CLI::IsMember(names));
  run->fallthrough();
  auto* restore = app.add_subcommand("restore", "Copy files the disk ships back into the disk folder (all when none is named)");
  restore->add_option("files", o.restoreFiles, "The files to copy back, such as quintara.bat");
  restore->add_flag("--force", o.force, "Copy over a file that is in the disk folder");
  restore->fallthrough();
  app.add_option("--frontend", o.frontend, "sdl, terminal or headless (default: the window where there is a display)")
      ->check(CLI::IsMember({"sdl", "terminal", "headless"}));
  app.add_option("--disk", o.disk, "The disk folder (default: a per-user data folder seeded with the disk's files)");
  app.add_option("--keys", o.keys, "Key script for the headless front-end (- for standard input)");
  app.add_option("--screen", o.screen, "Write the final text screen here (25 UTF-8 lines)");
  app.add_option("--attributes", o.attributes, "Write the final attributes here (25 lines of hex)");
  app.add_option("--picture", o.picture, "Write a PNG picture of the final screen here");
  app.add_option("--printer", o.printer, "Append the printer's bytes here (default: stampante.prn in the disk folder)");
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
      ->check(CLI::Range(0.0, 86400.0));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "quintara: " << e.what() << "\n";
    return 2;
  }

  if (*restore) {
    std::filesystem::path folder = o.disk.empty() ? defaultDiskFolder() : std::filesystem::path(o.disk);
    return restoreShipped(folder, shippedDataFolder(argv[0]), o.restoreFiles, o.force, std::cout, std::cerr);
  }

  if (o.frontend.empty()) o.frontend = o.keys.empty() ? defaultFrontend() : "headless";
  if (o.frontend != "headless" && !frontendBuilt(o.frontend)) {
    std::cerr << "quintara: the " << o.frontend << " front-end is not built into this quintara\n";
    return 2;
  }
  // A window or a terminal takes its keys from a person; a script given to it would be ignored.
  if (o.frontend != "headless" && !o.keys.empty()) {
    std::cerr << "quintara: --keys needs the headless front-end, not " << o.frontend << "\n";
    return 2;
  }
  for (const auto* file : {&o.screen, &o.attributes, &o.picture, &o.soundLog, &o.printer})
    if (!writable(*file)) {
      std::cerr << "quintara: cannot write " << *file << "\n";
      return 2;
    }

  std::string keyText;
  if (o.frontend == "headless") {
    if (o.keys == "-") {
      keyText.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (!o.keys.empty()) {
      std::ifstream in(o.keys, std::ios::binary);
      if (!in) {
        std::cerr << "quintara: cannot read the key script " << o.keys << "\n";
        return 2;
      }
      keyText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  std::vector<pc::headless::ScriptStep> script;
  try {
    script = pc::headless::parseKeyScript(keyText);
  } catch (const pc::headless::ScriptError& e) {
    std::cerr << "quintara: " << e.what() << "\n";
    return 2;
  }

  std::filesystem::path disk = o.disk.empty() ? defaultDiskFolder() : std::filesystem::path(o.disk);
  if (auto err = prepareDiskFolder(disk, shippedDataFolder(argv[0])); !err.empty()) {
    std::cerr << "quintara: " << err << "\n";
    return 2;
  }

  pc::Profile profile;
  profile.memoryKbytes = o.memory;
  profile.adapter = o.adapter == "mono" ? pc::Adapter::Mono : o.adapter == "text" ? pc::Adapter::Text : pc::Adapter::Colour;
  profile.initialVideoMode = o.videoMode;
  profile.writeProtected = o.writeProtected;
  profile.printerReady = !o.printerOffline;
  profile.sound = o.sound == "on";

  bool headless = o.frontend == "headless";
  pc::Machine machine(profile, headless ? pc::Clock::virtualAt(10 * 3600.0) : pc::Clock::real(), disk);
  machine.printer().setSink(o.printer.empty() ? disk / "stampante.prn" : std::filesystem::path(o.printer));

  std::unique_ptr<pc::Host> host;
  if (headless) {
    pc::HeadlessHost::Options ho;
    ho.idleLimit = o.idleLimit;
    ho.writePicture = [](const pc::Machine& m, const std::filesystem::path& f) { return writePicture(m, f.string()); };
    host = std::make_unique<pc::HeadlessHost>(std::move(script), ho);
  } else {
    std::string error;
    host = makeInteractiveHost(o.frontend, machine, error, o.terminalGraphics);
    if (!host) {
      std::cerr << "quintara: " << error << "\n";
      return 2;
    }
  }
  machine.setHost(host.get());
  if (!o.soundLog.empty()) machine.speaker().keepHistory(true);

  std::vector<std::string> reports;  // what programs said as they ended, for after the session
  auto runProgram = [&](std::string_view name) -> std::optional<pc::CommandInterpreter::ProgramOutcome> {
    auto known = std::find(names.begin(), names.end(), name);
    if (known == names.end()) return std::nullopt;
    auto entry = std::find_if(programs.begin(), programs.end(), [&](const ProgramEntry& p) { return p.name == name; });
    if (entry == programs.end()) {
      // Headless, nobody sees the screen: say it on stderr too (a terminal front-end owns stderr's screen).
      if (headless) std::cerr << "quintara: " << name << " is not built into this quintara\n";
      machine.dosWrite("Il programma " + std::string(name) + " non e' ancora disponibile su questo disco.\r\n");
      // A key ends the notice early; headless, the wait counts towards the idle limit.
      machine.waitForKey(2.0);
      return pc::CommandInterpreter::ProgramOutcome{1, false};
    }
    host->programStarted(entry->name);
    machine.speaker().reset();  // each program starts with the speaker's defaults, as a new DOS process did
    try {
      return entry->run(machine);
    } catch (const pc::ProgramExit& e) {
      if (!e.report.empty()) reports.push_back(e.report);
      return e.status;
    }
  };

  int status = 0;
  std::string stopReason;
  try {
    if (!o.program.empty()) {
      status = runProgram(o.program)->status;
    } else {
      pc::CommandInterpreter shell(machine, runProgram);
      if (!shell.runBatch("quintara")) {
        std::cerr << "quintara: the disk folder " << disk.string()
                  << " has no quintara.bat; 'quintara restore quintara.bat' copies it back\n";
        return 2;
      }
      status = shell.lastStatus();
    }
  } catch (const pc::SessionEnd& e) {
    status = e.status;
    stopReason = e.reason;
  } catch (const std::exception& e) {
    // A fault inside a program: the terminal or window is given back before it is told.
    status = 1;
    stopReason = std::string("the program stopped on an internal error: ") + e.what();
  }
  // A window or a terminal would close on the last screen before anyone read it: it waits for a key.
  if (!headless && stopReason.empty()) {
    try {
      showExitPrompt(machine.video());
      machine.discardKeys();
      machine.readKey();
    } catch (const pc::SessionEnd&) {
    }
  }
  // The window closes and the terminal is given back before anything more is said.
  machine.setHost(nullptr);
  host.reset();

  bool ok = true;
  if (!o.screen.empty()) ok &= writeText(o.screen, pc::screenText(machine.video()));
  if (!o.attributes.empty()) ok &= writeText(o.attributes, pc::attributeText(machine.video()));
  if (!o.picture.empty()) ok &= writePicture(machine, o.picture);
  if (!o.soundLog.empty()) ok &= writeText(o.soundLog, soundLog(machine.speaker()));
  if (!ok) {
    std::cerr << "quintara: a dump could not be written\n";
    return 2;
  }
  for (const std::string& report : reports) std::cerr << report << "\n";
  if ((status == 1 || status == 2) && !stopReason.empty()) std::cerr << "quintara: " << stopReason << "\n";
  return status;
}

}  // namespace launcher
