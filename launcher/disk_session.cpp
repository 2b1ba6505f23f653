#include "launcher/disk_session.hpp"

#include <algorithm>
#include <optional>
#include <ostream>

#include "pc/host/frontend_port.hpp"
#include "pc/host/messages.hpp"
#include "pc/machine/command_interpreter.hpp"

namespace launcher {

std::vector<std::string> knownProgramNames(const std::vector<ProgramEntry>& programs) {
  std::vector<std::string> names = diskProgramNames();
  for (const auto& p : programs)
    if (std::find(names.begin(), names.end(), p.name) == names.end()) names.push_back(p.name);
  return names;
}

SessionOutcome runDisk(pc::Machine& machine, pc::Host& host, const std::vector<ProgramEntry>& programs,
                       const std::string& program, bool headless, std::ostream& err) {
  using pc::tr;
  const std::vector<std::string> names = knownProgramNames(programs);
  pc::FrontendPort port(machine);
  SessionOutcome outcome;
  auto runProgram = [&](std::string_view name) -> std::optional<pc::CommandInterpreter::ProgramOutcome> {
    auto known = std::find(names.begin(), names.end(), name);
    if (known == names.end()) return std::nullopt;
    auto entry = std::find_if(programs.begin(), programs.end(), [&](const ProgramEntry& p) { return p.name == name; });
    if (entry == programs.end()) {
      // Headless, nobody sees the screen: say it on stderr too (a terminal front-end owns stderr's screen).
      if (headless) err << "quintara: " << tr("{1} is not built into this quintara", {name}) << "\n";
      machine.dosWrite("Il programma " + std::string(name) + " non e' ancora disponibile su questo disco.\r\n");
      // A key ends the notice early; headless, the wait counts towards the idle limit.
      machine.waitForKey(2.0);
      return pc::CommandInterpreter::ProgramOutcome{1, false};
    }
    host.programStarted(entry->name);
    port.resetSpeaker();  // each program starts with the speaker's defaults, as a new DOS process did
    int programStatus = 0;
    try {
      programStatus = entry->run(machine);
    } catch (const pc::ProgramExit& e) {
      if (!e.report.empty()) outcome.reports.push_back(e.report);
      programStatus = e.status;
    }
    port.endPrintJob();  // a program's print job ends with it
    return programStatus;
  };

  try {
    if (!program.empty()) {
      auto ran = runProgram(program);
      outcome.status = ran ? ran->status : 2;
    } else {
      pc::CommandInterpreter shell(machine, runProgram);
      if (!shell.runBatch("quintara")) {
        outcome.noStartBatch = true;
        outcome.status = 2;
        return outcome;
      }
      outcome.status = shell.lastStatus();
    }
  } catch (const pc::SessionEnd& e) {
    outcome.status = e.status;
    outcome.stopReason = e.reason;
  } catch (const std::exception& e) {
    // A fault inside a program: the terminal or window is given back before it is told.
    outcome.status = 1;
    outcome.stopReason = tr("the program stopped on an internal error: {1}", {e.what()});
  }
  return outcome;
}

}  // namespace launcher
