#include "launcher/launcher.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>

#include "launcher/disk_folder.hpp"
#include "launcher/disk_lock.hpp"
#include "launcher/disk_session.hpp"
#include "launcher/exit_prompt.hpp"
#include "launcher/frontends.hpp"
#include "launcher/input_file.hpp"
#include "launcher/options.hpp"
#include "launcher/restore.hpp"
#include "launcher/shipped_files.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/headless_host.hpp"
#include "pc/host/headless/screen_dump.hpp"
#include "pc/machine/machine.hpp"
#include "pc/host/printing/routes.hpp"

namespace launcher {
namespace {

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

// Takes the disk folder for this session, making it when it is missing. Nullopt, after one line,
// when it cannot be made or another session has it; a file system that cannot lock is said once.
std::optional<DiskLock> lockDiskFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    std::cerr << "quintara: cannot create the disk folder " << folder.string() << "\n";
    return std::nullopt;
  }
  DiskLock lock = DiskLock::take(folder);
  if (lock.state() == DiskLock::State::InUse) {
    std::cerr << "quintara: " << lock.message() << "\n";
    return std::nullopt;
  }
  if (lock.state() == DiskLock::State::Unlocked) std::cerr << "quintara: " << lock.message() << "\n";
  return lock;
}

}  // namespace

int launch(int argc, const char* const* argv, const std::vector<ProgramEntry>& programs) {
  const std::vector<std::string> names = knownProgramNames(programs);
  Options o;
  if (auto stop = readOptions(argc, argv, names, o, std::cout, std::cerr)) return *stop;

  // Seeding from a folder that lacks some of the disk's files would start a disk without them.
  const std::filesystem::path shipped = shippedDataFolder(argv[0]);
  if (auto problem = shippedFolderProblem(shipped, shippedFileNames()); !problem.empty()) {
    std::cerr << "quintara: " << problem << "\n";
    return 2;
  }
  const std::filesystem::path disk = o.disk.empty() ? defaultDiskFolder() : std::filesystem::path(o.disk);

  if (o.restore) {
    auto lock = lockDiskFolder(disk);
    if (!lock) return 2;
    return restoreShipped(disk, shipped, o.restoreFiles, o.force, std::cout, std::cerr);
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
  // From here on the session may write the folder, the seeding first: nothing before the lock.
  auto lock = lockDiskFolder(disk);
  if (!lock) return 2;
  bool headless = o.frontend == "headless";
  // The window and the terminal print to PDF files in the disk folder; a headless run keeps the bytes.
  auto route = *pc::printing::parseRoute(o.printer.empty() ? (headless ? "raw:" : "pdf:") : o.printer);
  const std::string rawFile = route.kind == pc::printing::RouteChoice::Kind::Raw ? route.target : std::string();
  for (const std::string* file : std::initializer_list<const std::string*>{&o.screen, &o.attributes, &o.picture, &o.soundLog, &rawFile})
    if (!writable(*file)) {
      std::cerr << "quintara: cannot write " << *file << "\n";
      return 2;
    }

  std::string keyText;
  if (o.frontend == "headless") {
    if (!o.keys.empty()) {
      auto read = o.keys == "-" ? readStandardInput() : readInputFile(o.keys);
      if (!read.bytes) {
        std::cerr << "quintara: cannot read the key script " << o.keys << ": " << read.problem << "\n";
        return 2;
      }
      keyText = std::move(*read.bytes);
    }
  }
  std::vector<pc::headless::ScriptStep> script;
  try {
    script = pc::headless::parseKeyScript(keyText);
  } catch (const pc::headless::ScriptError& e) {
    std::cerr << "quintara: " << e.what() << "\n";
    return 2;
  }

  if (auto err = prepareDiskFolder(disk, shipped); !err.empty()) {
    std::cerr << "quintara: " << err << "\n";
    return 2;
  }

  if (route.kind == pc::printing::RouteChoice::Kind::Pdf && !route.target.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(route.target, ec);
    if (!std::filesystem::is_directory(route.target, ec)) {
      std::cerr << "quintara: cannot create the folder for print files " << route.target << "\n";
      return 2;
    }
  }

  pc::Profile profile;
  profile.memoryKbytes = o.memory;
  profile.adapter = o.adapter == "mono" ? pc::Adapter::Mono : o.adapter == "text" ? pc::Adapter::Text : pc::Adapter::Colour;
  profile.initialVideoMode = o.videoMode;
  profile.writeProtected = o.writeProtected;
  profile.printerReady = !o.printerOffline;
  profile.sound = o.sound == "on";

  // The programs get the machine; the front-end and this launcher reach it through its port.
  pc::Machine machine(profile, headless ? pc::Clock::virtualAt(10 * 3600.0) : pc::Clock::real(), disk);
  pc::FrontendPort port(machine);
  port.setPrintRoute(pc::printing::makeRoute(
      route, o.paper == "letter" ? pc::printing::PaperSize::Letter : pc::printing::PaperSize::A4, disk));

  std::unique_ptr<pc::Host> host;
  if (headless) {
    pc::HeadlessHost::Options ho;
    ho.idleLimit = o.idleLimit;
    ho.writePicture = [](const pc::Video& screen, const std::filesystem::path& f) { return writePicture(screen, f.string()); };
    host = std::make_unique<pc::HeadlessHost>(std::move(script), ho);
  } else {
    std::string error;
    host = makeInteractiveHost(o.frontend, port, error, o.terminalGraphics);
    if (!host) {
      std::cerr << "quintara: " << error << "\n";
      return 2;
    }
  }
  port.attach(host.get());
  // What became of a print job shows for a few seconds in the title; a lost one is also said on
  // stderr, after the session in the terminal, whose screen stderr is.
  std::vector<std::string> printFailures;
  port.setPrintReporter([&](const pc::PrintReport& report) {
    port.showNotice(report.failed ? "printer not ready" : report.text);
    if (!report.failed) return;
    if (o.frontend == "terminal") {
      printFailures.push_back(report.text);
    } else {
      std::cerr << "quintara: " << report.text << "\n";
    }
  });
  if (!o.soundLog.empty()) port.keepSoundHistory(true);

  SessionOutcome outcome = runDisk(machine, *host, programs, o.program, headless);
  if (outcome.noStartBatch) {
    std::cerr << "quintara: the disk folder " << disk.string()
              << " has no quintara.bat; 'quintara restore quintara.bat' copies it back\n";
    return 2;
  }
  int status = outcome.status;
  const std::string& stopReason = outcome.stopReason;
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
  for (const auto& failure : printFailures) std::cerr << "quintara: " << failure << "\n";

  bool ok = true;
  if (!o.screen.empty()) ok &= writeText(o.screen, pc::screenText(machine.video()));
  if (!o.attributes.empty()) ok &= writeText(o.attributes, pc::attributeText(machine.video()));
  if (!o.picture.empty()) ok &= writePicture(machine.video(), o.picture);
  if (!o.soundLog.empty()) ok &= writeText(o.soundLog, soundLog(port.soundHistory()));
  if (!ok) {
    std::cerr << "quintara: a dump could not be written\n";
    return 2;
  }
  for (const std::string& report : outcome.reports) std::cerr << report << "\n";
  if ((status == 1 || status == 2) && !stopReason.empty()) std::cerr << "quintara: " << stopReason << "\n";
  return status;
}

}  // namespace launcher
