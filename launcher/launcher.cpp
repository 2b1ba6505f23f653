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
#include "launcher/pdf_printing.hpp"
#include "launcher/png_pictures.hpp"
#include "launcher/restore.hpp"
#include "launcher/session_notes.hpp"
#include "launcher/settings_writer.hpp"
#include "launcher/shipped_files.hpp"
#include "launcher/user_folders.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/headless_host.hpp"
#include "pc/host/headless/screen_dump.hpp"
#include "pc/host/messages.hpp"
#include "pc/host/printing/routes.hpp"
#include "pc/machine/host_file.hpp"
#include "pc/machine/machine.hpp"

namespace launcher {
namespace {

using pc::tr;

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
    std::cerr << "quintara: " << tr("cannot create the disk folder {1}", {folder.string()}) << "\n";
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

// What the options come to once they are checked against each other and the files they name.
struct Plan {
  Frontend frontend = Frontend::Headless;
  bool headless = true;
  pc::printing::RouteChoice route;
  std::vector<pc::headless::ScriptStep> script;
  std::filesystem::path disk;
};

// The front-end, the print route, the dumps and the key script; nothing when they do not go
// together or a file cannot be had, with one line on `err`.
std::optional<Plan> checkOptions(const Options& o, std::ostream& err) {
  Plan plan;
  plan.frontend = o.frontend.value_or(o.keys.empty() ? defaultFrontend() : Frontend::Headless);
  if (!frontendBuilt(plan.frontend)) {
    err << "quintara: " << tr("the {1} front-end is not built into this quintara", {frontendName(plan.frontend)}) << "\n";
    return std::nullopt;
  }
  if (auto missing = frontendModuleMissing(plan.frontend); !missing.empty()) {
    err << "quintara: " << missing << "\n";
    return std::nullopt;
  }
  plan.headless = plan.frontend == Frontend::Headless;
  // A window or a terminal takes its keys from a person; a script given to it would be ignored.
  if (!plan.headless && !o.keys.empty()) {
    err << "quintara: " << tr("--keys needs the headless front-end, not {1}", {frontendName(plan.frontend)}) << "\n";
    return std::nullopt;
  }
  // The window and the terminal print to PDF files in the documents folder; a headless run keeps the bytes.
  plan.route = *pc::printing::parseRoute(o.printer.empty() ? (plan.headless ? "raw:" : "pdf:") : o.printer);
  const std::string rawFile = plan.route.kind == pc::printing::RouteChoice::Kind::Raw ? plan.route.target : std::string();
  // The PDF module is opened with the first job; one that is not there stops the run now.
  if (plan.route.kind != pc::printing::RouteChoice::Kind::Raw) {
    if (auto missing = pdfModuleMissing(); !missing.empty()) {
      err << "quintara: " << missing << "\n";
      return std::nullopt;
    }
  }
  // Fails early, with one line, when a dump cannot be written.
  for (const std::string* file :
       std::initializer_list<const std::string*>{&o.screen, &o.attributes, &o.picture, &o.soundLog, &rawFile}) {
    if (file->empty()) continue;
    auto problem = pc::hostFileProblem(*file, file == &rawFile ? pc::HostWrite::Append : pc::HostWrite::Replace);
    if (!problem.empty()) {
      err << "quintara: " << problem << "\n";
      return std::nullopt;
    }
  }
  std::string keyText;
  if (plan.headless && !o.keys.empty()) {
    auto read = o.keys == "-" ? readStandardInput() : readInputFile(o.keys);
    if (!read.bytes) {
      err << "quintara: " << tr("cannot read the key script {1}", {o.keys}) << ": " << read.problem << "\n";
      return std::nullopt;
    }
    keyText = std::move(*read.bytes);
  }
  try {
    plan.script = pc::headless::parseKeyScript(keyText);
  } catch (const pc::headless::ScriptError& e) {
    err << "quintara: " << e.what() << "\n";
    return std::nullopt;
  }
  // The PNG module too is opened with the first picture; the pictures asked for need it now.
  const bool picturesAsked = !o.picture.empty() || std::any_of(plan.script.begin(), plan.script.end(), [](const auto& step) {
    const auto* dump = std::get_if<pc::headless::DumpStep>(&step);
    return dump && dump->kind == pc::headless::DumpStep::Kind::Picture;
  });
  if (picturesAsked) {
    if (auto missing = pngModuleMissing(); !missing.empty()) {
      err << "quintara: " << missing << "\n";
      return std::nullopt;
    }
  }
  plan.disk = o.disk.empty() ? defaultDiskFolder() : std::filesystem::path(o.disk);
  return plan;
}

// The disk folder seeded, and a print folder named on the command line made; false after one line
// on `err`. The default print folder waits for the first job.
bool prepareDisk(const Plan& plan, const char* argv0, std::ostream& err) {
  if (auto problem = prepareDiskFolder(plan.disk, shippedDataFolder(argv0)); !problem.empty()) {
    err << "quintara: " << problem << "\n";
    return false;
  }
  if (plan.route.kind == pc::printing::RouteChoice::Kind::Pdf && !plan.route.target.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(plan.route.target, ec);
    if (!std::filesystem::is_directory(plan.route.target, ec)) {
      err << "quintara: " << tr("cannot create the folder for print files {1}", {plan.route.target}) << "\n";
      return false;
    }
  }
  return true;
}

pc::Profile buildProfile(const Options& o) {
  pc::Profile profile;
  profile.memoryKbytes = o.memory;
  profile.adapter = o.adapter;
  profile.initialVideoMode = o.videoMode;
  profile.writeProtected = o.writeProtected;
  profile.printerReady = !o.printerOffline;
  profile.sound = o.sound;
  return profile;
}

// The front-end the plan names, with what becomes of prints and pictures said in the title and in
// the notes; null after one line on `err` when a window or terminal cannot start.
std::unique_ptr<pc::Host> makeHost(const Options& o, Plan& plan, pc::FrontendPort& port, SessionNotes& notes, std::ostream& err) {
  std::unique_ptr<pc::Host> host;
  if (plan.headless) {
    pc::HeadlessHost::Options ho;
    ho.idleLimit = o.idleLimit;
    ho.writePicture = [](const pc::Video& screen, const std::filesystem::path& f) { return writePicture(screen, f.string()); };
    host = std::make_unique<pc::HeadlessHost>(std::move(plan.script), ho);
  } else {
    InteractiveSettings settings;
    settings.terminalGraphics = o.terminalGraphics;
    settings.fullscreen = o.fullscreen;
    settings.scale = o.scale;
    settings.pictures = o.pictures.empty() ? defaultPicturesFolder() : std::filesystem::path(o.pictures);
    if (settings.pictures.empty()) settings.pictures = plan.disk;
    settings.pictureSaved = [&notes, folder = settings.pictures](pc::FrontendPort& p, const std::filesystem::path& file) {
      std::string text =
          file.empty() ? tr("cannot save a picture in {1}", {displayPath(folder)}) : tr("{1} saved", {displayPath(file)});
      p.showNotice(text);
      notes.say(text);
    };
    std::string error;
    host = makeInteractiveHost(plan.frontend, port, error, std::move(settings));
    if (!host) {
      err << "quintara: " << error << "\n";
      return nullptr;
    }
  }
  port.attach(host.get());
  port.setPrintReporter([&port, &notes](const pc::PrintReport& report) {
    const std::string text = report.file.empty() ? report.text : tr("{1} saved", {displayPath(report.file)});
    port.showNotice(report.failed ? tr("printer not ready") : text);
    if (report.failed || !report.file.empty()) notes.say(text);
  });
  if (!o.soundLog.empty()) port.keepSoundHistory(true);
  return host;
}

using Outcome = SessionOutcome;

// The program asked for, or the disk from its start-up batch file, to the end of the session.
Outcome run(const Options& o, const Plan& plan, pc::Machine& machine, pc::FrontendPort& port, pc::Host& host,
            const std::vector<ProgramEntry>& programs, std::ostream& err) {
  Outcome outcome = runDisk(machine, host, programs, o.program, plan.headless, err);
  if (outcome.noStartBatch) return outcome;
  port.endPrintJob();
  // A window or a terminal would close on the last screen before anyone read it: it waits for a key.
  if (!plan.headless && outcome.stopReason.empty()) {
    try {
      showExitPrompt(machine.video());
      machine.discardKeys();
      machine.readKey();
    } catch (const pc::SessionEnd&) {
    }
  }
  return outcome;
}

// The dumps asked for and what is left to say, once the window or terminal is given back; the
// exit status.
int report(const Options& o, const Plan& plan, const Outcome& outcome, pc::Machine& machine, pc::FrontendPort& port,
           std::ostream& err) {
  if (outcome.noStartBatch) {
    err << "quintara: "
        << tr("the disk folder {1} has no quintara.bat; 'quintara restore quintara.bat' copies it back", {plan.disk.string()})
        << "\n";
    return 2;
  }
  std::vector<std::string> dumpProblems;
  auto dump = [&](const std::string& problem) {
    if (!problem.empty()) dumpProblems.push_back(problem);
  };
  if (!o.screen.empty()) dump(pc::writeHostFile(o.screen, pc::screenText(machine.video()), pc::HostDurability::Kernel));
  if (!o.attributes.empty())
    dump(pc::writeHostFile(o.attributes, pc::attributeText(machine.video()), pc::HostDurability::Kernel));
  if (!o.picture.empty()) dump(writePicture(machine.video(), o.picture));
  if (!o.soundLog.empty()) dump(pc::writeHostFile(o.soundLog, soundLog(port.soundHistory()), pc::HostDurability::Kernel));
  if (!dumpProblems.empty()) {
    for (const auto& problem : dumpProblems) err << "quintara: " << problem << "\n";
    return 2;
  }
  for (const std::string& line : outcome.reports) err << line << "\n";
  const int status = outcome.status;
  if ((status == 1 || status == 2) && !outcome.stopReason.empty()) err << "quintara: " << outcome.stopReason << "\n";
  // A headless run with no script stops at once: say why, or it looks like nothing ran.
  if (plan.headless && o.keys.empty() && status == 3 && !outcome.stopReason.empty())
    err << "quintara: " << tr("headless without a key script (--keys): stopped at the first key a program waited for") << "\n";
  return status;
}

}  // namespace

int launch(int argc, const char* const* argv, const std::vector<ProgramEntry>& programs) {
  const std::vector<std::string> names = knownProgramNames(programs);
  Options o;
  if (auto stop = readOptions(argc, argv, names, o, std::cout, std::cerr)) return *stop;
  if (o.writeSettings) return writeSettingsFile(o.settingsFile, names, std::cerr);
  // Seeding from a folder that lacks some of the disk's files would start a disk without them.
  const std::filesystem::path shipped = shippedDataFolder(argv[0]);
  if (auto problem = shippedFolderProblem(shipped, shippedFileNames()); !problem.empty()) {
    std::cerr << "quintara: " << problem << "\n";
    return 2;
  }
  const std::filesystem::path disk = o.disk.empty() ? defaultDiskFolder() : std::filesystem::path(o.disk);
  // From here on the session may write the folder, and a key script may wait on a pipe: nothing
  // before the lock.
  auto lock = lockDiskFolder(disk);
  if (!lock) return 2;
  if (o.restore) return restoreShipped(disk, shipped, o.restoreFiles, o.force, std::cout, std::cerr);

  auto plan = checkOptions(o, std::cerr);
  if (!plan || !prepareDisk(*plan, argv[0], std::cerr)) return 2;
  // The programs get the machine; the front-end and this launcher reach it through its port.
  pc::Machine machine(buildProfile(o), plan->headless ? pc::Clock::virtualAt(10 * 3600.0) : pc::Clock::real(), plan->disk);
  pc::FrontendPort port(machine);
  const std::filesystem::path printFolder = defaultPrintFolder();
  port.setPrintRoute(
      pc::printing::makeRoute(plan->route, o.paper, plan->disk, printFolder.empty() ? plan->disk : printFolder, pdfFromModule()));
  // Each file written and each lost print job is said on stderr, after the session in the
  // terminal, whose screen stderr is.
  SessionNotes notes(std::cerr, plan->frontend == Frontend::Terminal);
  std::unique_ptr<pc::Host> host = makeHost(o, *plan, port, notes, std::cerr);
  if (!host) return 2;

  Outcome outcome = run(o, *plan, machine, port, *host, programs, std::cerr);
  // The window closes and the terminal is given back before anything more is said.
  port.attach(nullptr);
  host.reset();
  notes.release();
  return report(o, *plan, outcome, machine, port, std::cerr);
}

}  // namespace launcher
