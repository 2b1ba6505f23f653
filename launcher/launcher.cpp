#include "launcher/launcher.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "launcher/disk_folder.hpp"
#include "launcher/exit_prompt.hpp"
#include "launcher/frontends.hpp"
#include "launcher/options.hpp"
#include "launcher/restore.hpp"
#include "launcher/settings_writer.hpp"
#include "launcher/user_folders.hpp"
#include "pc/command_interpreter.hpp"
#include "pc/frontend_port.hpp"
#include "pc/frontends/messages.hpp"
#include "pc/frontends/headless/headless_host.hpp"
#include "pc/frontends/headless/screen_dump.hpp"
#include "pc/machine.hpp"
#include "pc/printing/routes.hpp"

namespace launcher {
namespace {

using pc::tr;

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

std::string soundLog(const std::vector<pc::SoundEvent>& sounds) {
  std::string out;
  char line[96];
  for (const auto& e : sounds) {
    std::snprintf(line, sizeof line, "%.3f %.1f %.3f\n", e.start, e.hz, e.seconds);
    out += line;
  }
  return out;
}

}  // namespace

int launch(int argc, const char* const* argv, const std::vector<ProgramEntry>& programs) {
  std::vector<std::string> names = diskProgramNames();
  for (const auto& p : programs)
    if (std::find(names.begin(), names.end(), p.name) == names.end()) names.push_back(p.name);
  Options o;
  if (auto stop = readOptions(argc, argv, names, o, std::cout, std::cerr)) return *stop;

  if (o.writeSettings) return writeSettingsFile(o.settingsFile, names, std::cerr);
  if (o.restore) {
    std::filesystem::path folder = o.disk.empty() ? defaultDiskFolder() : std::filesystem::path(o.disk);
    return restoreShipped(folder, shippedDataFolder(argv[0]), o.restoreFiles, o.force, std::cout, std::cerr);
  }

  const Frontend frontend = o.frontend.value_or(o.keys.empty() ? defaultFrontend() : Frontend::Headless);
  if (!frontendBuilt(frontend)) {
    std::cerr << "quintara: " << tr("the {1} front-end is not built into this quintara", {frontendName(frontend)}) << "\n";
    return 2;
  }
  const bool headless = frontend == Frontend::Headless;
  // A window or a terminal takes its keys from a person; a script given to it would be ignored.
  if (!headless && !o.keys.empty()) {
    std::cerr << "quintara: " << tr("--keys needs the headless front-end, not {1}", {frontendName(frontend)}) << "\n";
    return 2;
  }
  // The window and the terminal print to PDF files in the documents folder; a headless run keeps the bytes.
  auto route = *pc::printing::parseRoute(o.printer.empty() ? (headless ? "raw:" : "pdf:") : o.printer);
  const std::string rawFile = route.kind == pc::printing::RouteChoice::Kind::Raw ? route.target : std::string();
  for (const std::string* file : std::initializer_list<const std::string*>{&o.screen, &o.attributes, &o.picture, &o.soundLog, &rawFile})
    if (!writable(*file)) {
      std::cerr << "quintara: " << tr("cannot write {1}", {*file}) << "\n";
      return 2;
    }

  std::string keyText;
  if (headless) {
    if (o.keys == "-") {
      keyText.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (!o.keys.empty()) {
      std::ifstream in(o.keys, std::ios::binary);
      if (!in) {
        std::cerr << "quintara: " << tr("cannot read the key script {1}", {o.keys}) << "\n";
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

  if (route.kind == pc::printing::RouteChoice::Kind::Pdf && !route.target.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(route.target, ec);
    if (!std::filesystem::is_directory(route.target, ec)) {
      std::cerr << "quintara: " << tr("cannot create the folder for print files {1}", {route.target}) << "\n";
      return 2;
    }
  }

  pc::Profile profile;
  profile.memoryKbytes = o.memory;
  profile.adapter = o.adapter;
  profile.initialVideoMode = o.videoMode;
  profile.writeProtected = o.writeProtected;
  profile.printerReady = !o.printerOffline;
  profile.sound = o.sound;

  // The programs get the machine; the front-end and this launcher reach it through its port.
  pc::Machine machine(profile, headless ? pc::Clock::virtualAt(10 * 3600.0) : pc::Clock::real(), disk);
  pc::FrontendPort port(machine);
  const std::filesystem::path printFolder = defaultPrintFolder();
  port.setPrintRoute(pc::printing::makeRoute(route, o.paper, disk, printFolder.empty() ? disk : printFolder));

  // What became of a print job or a picture shows for a few seconds in the title; each file written
  // and each lost job is also said on stderr, after the session in the terminal, whose screen stderr is.
  std::vector<std::string> sessionNotes;
  auto note = [&](const std::string& text) {
    if (frontend == Frontend::Terminal) sessionNotes.push_back(text);
    else std::cerr << "quintara: " << text << "\n";
  };

  std::unique_ptr<pc::Host> host;
  if (headless) {
    pc::HeadlessHost::Options ho;
    ho.idleLimit = o.idleLimit;
    ho.writePicture = [](const pc::Video& screen, const std::filesystem::path& f) { return writePicture(screen, f.string()); };
    host = std::make_unique<pc::HeadlessHost>(std::move(script), ho);
  } else {
    std::string error;
    InteractiveSettings settings;
    settings.terminalGraphics = o.terminalGraphics;
    settings.fullscreen = o.fullscreen;
    settings.scale = o.scale;
    settings.pictures = o.pictures.empty() ? defaultPicturesFolder() : std::filesystem::path(o.pictures);
    settings.pictureSaved = [&](pc::FrontendPort& p, const std::filesystem::path& file) {
      std::string text = file.empty() ? tr("cannot save a picture in {1}", {displayPath(settings.pictures)})
                                      : tr("{1} saved", {displayPath(file)});
      p.showNotice(text);
      note(text);
    };
    host = makeInteractiveHost(frontend, port, error, settings);
    if (!host) {
      std::cerr << "quintara: " << error << "\n";
      return 2;
    }
  }
  port.attach(host.get());
  port.setPrintReporter([&](const pc::PrintReport& report) {
    const std::string text = report.file.empty() ? report.text : tr("{1} saved", {displayPath(report.file)});
    port.showNotice(report.failed ? tr("printer not ready") : text);
    if (report.failed || !report.file.empty()) note(text);
  });
  if (!o.soundLog.empty()) port.keepSoundHistory(true);

  std::vector<std::string> reports;  // what programs said as they ended, for after the session
  auto runProgram = [&](std::string_view name) -> std::optional<pc::CommandInterpreter::ProgramOutcome> {
    auto known = std::find(names.begin(), names.end(), name);
    if (known == names.end()) return std::nullopt;
    auto entry = std::find_if(programs.begin(), programs.end(), [&](const ProgramEntry& p) { return p.name == name; });
    if (entry == programs.end()) {
      // Headless, nobody sees the screen: say it on stderr too (a terminal front-end owns stderr's screen).
      if (headless) std::cerr << "quintara: " << tr("{1} is not built into this quintara", {name}) << "\n";
      machine.dosWrite("Il programma " + std::string(name) + " non e' ancora disponibile su questo disco.\r\n");
      // A key ends the notice early; headless, the wait counts towards the idle limit.
      machine.waitForKey(2.0);
      return pc::CommandInterpreter::ProgramOutcome{1, false};
    }
    host->programStarted(entry->name);
    port.resetSpeaker();  // each program starts with the speaker's defaults, as a new DOS process did
    int programStatus = 0;
    try {
      programStatus = entry->run(machine);
    } catch (const pc::ProgramExit& e) {
      if (!e.report.empty()) reports.push_back(e.report);
      programStatus = e.status;
    }
    port.endPrintJob();  // a program's print job ends with it
    return programStatus;
  };

  int status = 0;
  std::string stopReason;
  try {
    if (!o.program.empty()) {
      status = runProgram(o.program)->status;
    } else {
      pc::CommandInterpreter shell(machine, runProgram);
      if (!shell.runBatch("quintara")) {
        std::cerr << "quintara: "
                  << tr("the disk folder {1} has no quintara.bat; 'quintara restore quintara.bat' copies it back", {disk.string()})
                  << "\n";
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
    stopReason = tr("the program stopped on an internal error: {1}", {e.what()});
  }
  port.endPrintJob();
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
  port.attach(nullptr);
  host.reset();
  for (const auto& text : sessionNotes) std::cerr << "quintara: " << text << "\n";

  bool ok = true;
  if (!o.screen.empty()) ok &= writeText(o.screen, pc::screenText(machine.video()));
  if (!o.attributes.empty()) ok &= writeText(o.attributes, pc::attributeText(machine.video()));
  if (!o.picture.empty()) ok &= writePicture(machine.video(), o.picture);
  if (!o.soundLog.empty()) ok &= writeText(o.soundLog, soundLog(port.soundHistory()));
  if (!ok) {
    std::cerr << "quintara: " << tr("a dump could not be written") << "\n";
    return 2;
  }
  for (const std::string& report : reports) std::cerr << report << "\n";
  if ((status == 1 || status == 2) && !stopReason.empty()) std::cerr << "quintara: " << stopReason << "\n";
  // A headless run with no script stops at once: say why, or it looks like nothing ran.
  if (headless && o.keys.empty() && status == 3 && !stopReason.empty())
    std::cerr << "quintara: " << tr("headless without a key script (--keys): stopped at the first key a program waited for") << "\n";
  return status;
}

}  // namespace launcher
