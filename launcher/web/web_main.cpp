// The disk in a web browser: the page's disk folder, seeded as the launcher seeds one, booted or
// running one program, again and again while the page is open.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "launcher/disk_folder.hpp"
#include "launcher/disk_session.hpp"
#include "launcher/exit_prompt.hpp"
#include "launcher/file_import.hpp"
#include "launcher/restore.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/key_script.hpp"
#include "pc/host/web/web_host.hpp"
#include "pc/host/web/web_print_route.hpp"
#include "pc/machine/machine.hpp"

extern "C" {
// The page's address parameter of that name ("" when none).
int quintara_param(const char* name, char* buffer, int size);
// Mounts the browser's storage as the disk folder and reads it in.
void quintara_mount_disk();
void quintara_notice(const char* text);
// The answer to a request of the page's file panel.
void quintara_reply(int ok, const char* text);
}

namespace {

const std::filesystem::path kDisk = "/disk";
const std::filesystem::path kShipped = "/shipped";
const std::filesystem::path kUploads = "/uploads";

std::string param(const char* name) {
  std::vector<char> buffer(65536);
  int n = quintara_param(name, buffer.data(), static_cast<int>(buffer.size()));
  return std::string(buffer.data(), static_cast<size_t>(n > 0 ? n : 0));
}

// The page's file panel: a shipped file restored, a file brought in.
void answer(pc::web::WebHost& host, const std::string& kind, const std::string& argument) {
  std::ostringstream out, err;
  int status = 2;
  if (kind == "restore" || kind == "restore!") {
    status = launcher::restoreShipped(kDisk, kShipped, {argument}, kind == "restore!", out, err);
  } else if (kind == "import") {
    status = launcher::importFile(kDisk, kUploads / argument, argument, out, err);
  } else {
    return;
  }
  host.syncDisk();
  quintara_reply(status == 0, (out.str() + err.str()).c_str());
}

}  // namespace

int main() {
  quintara_mount_disk();
  std::string problem = launcher::prepareDiskFolder(kDisk, kShipped);
  if (!problem.empty()) quintara_notice(problem.c_str());
  bool seedingUnstored = true;  // the seeding reaches the browser's storage at the first turn the disk gives it

  const auto& programs = launcher::builtPrograms();
  std::string program = param("run");
  const auto names = launcher::knownProgramNames(programs);
  if (!program.empty() && std::find(names.begin(), names.end(), program) == names.end()) {
    quintara_notice(("no program " + program + " on the disk").c_str());
    program.clear();
  }
  std::vector<pc::headless::ScriptStep> script;
  try {
    script = pc::headless::parseKeyScript(param("keys"));
  } catch (const pc::headless::ScriptError& e) {
    quintara_notice((std::string("keys: ") + e.what()).c_str());
  }

  for (;;) {
    pc::Machine machine(pc::Profile{}, pc::Clock::real(), kDisk);
    pc::FrontendPort port(machine);
    pc::web::WebHost host(port, std::move(script), [&](pc::FrontendPort&, const std::string& kind, const std::string& argument) {
      answer(host, kind, argument);
    });
    script.clear();
    port.attach(&host);
    if (std::exchange(seedingUnstored, false)) host.diskChanged(false);
    port.setDiskChangeHook([&](bool durable) { host.diskChanged(durable); });
    port.setPrintRoute(std::make_unique<pc::web::WebPrintRoute>());
    port.setPrintReporter([&](const pc::PrintReport& report) {
      port.showNotice(report.failed ? "printer not ready: " + report.text : report.text);
    });

    launcher::SessionOutcome outcome = launcher::runDisk(machine, host, programs, program, false, std::cerr);
    port.endPrintJob();
    host.syncDisk();
    if (outcome.noStartBatch) quintara_notice("the disk folder has no quintara.bat: restore it from the files panel");
    else if (!outcome.stopReason.empty()) quintara_notice(outcome.stopReason.c_str());
    for (const std::string& report : outcome.reports) quintara_notice(report.c_str());
    // The last screen stays until a key; then the disk starts again.
    launcher::showExitPrompt(machine.video());
    machine.discardKeys();
    machine.readKey();
  }
}
