/*
 * Runs DOS command lines against the machine's disk. run() hands a line to execute(), which does a
 * built-in command, starts a program, or returns the name of a batch file; run() then feeds that
 * file's lines back through execute(). The flags for quiet, refused and failed belong to the
 * latest line, while the exit status lasts until another program sets it.
 */
#include "pc/machine/command_interpreter.hpp"

#include <algorithm>
#include <cctype>

#include "pc/machine/machine.hpp"
#include "pc/machine/strings.hpp"
#include "pc/machine/text_file.hpp"

namespace pc {
namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && blank(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !blank(s[i])) ++i;
    if (i > start) out.emplace_back(s.substr(start, i - start));
  }
  return out;
}

// The suffix must be given in capitals, since only the name is raised. The name must be longer
// than the suffix, so ".BAT" alone does not count as ending in it.
bool endsWith(std::string_view name, std::string_view suffix) {
  return name.size() > suffix.size() && upper(name.substr(name.size() - suffix.size())) == suffix;
}

// "COPY X *.BAK" names the copy after X with the new extension, in capitals as DOS wrote it.
std::string withExtension(std::string_view name, std::string_view ext) {
  // Only the last extension is replaced: "a.b.txt" with "bak" gives "A.B.BAK", and a name without
  // a dot just gains one.
  auto dot = name.rfind('.');
  return upper(dot == std::string_view::npos ? name : name.substr(0, dot)) + "." + upper(ext);
}

std::string_view dosMessage(DosError e) {
  switch (e) {
    case DosError::FileNotFound:
    case DosError::PathNotFound: return "File non trovato";
    case DosError::WriteProtected: return "Errore di protezione da scrittura";
    case DosError::NotReady: return "Unit\x85 non pronta";
    default: return "Accesso negato";
  }
}

// A line with its one allowed redirection taken off.
struct CommandLine {
  std::string command;
  bool toNul = false;
  bool ok = true;
};

CommandLine splitRedirection(std::string_view line) {
  CommandLine c;
  // Everything after the first special character is the target, so a second redirection spoils it:
  // "type x > nul > y" has the target "NUL > Y" and is refused.
  auto special = line.find_first_of("<>|");
  if (special == std::string_view::npos) {
    c.command = line;
    return c;
  }
  std::string target = upper(trim(line.substr(special + 1)));
  c.ok = line[special] == '>' && (target == "NUL" || target == "NUL:");
  c.toNul = c.ok;
  c.command = trim(line.substr(0, special));
  return c;
}

}  // namespace

CommandInterpreter::CommandInterpreter(Machine& machine, ProgramRunner runPrograms)
    : machine_(machine), runProgram_(std::move(runPrograms)) {}

void CommandInterpreter::out(std::string_view text) {
  if (!quiet_) machine_.dosWrite(text);
}

void CommandInterpreter::refuse() {
  refused_ = true;
  failed_ = true;
  // Written straight to the machine rather than through out(), so "> nul" does not hide a refusal.
  machine_.dosWrite(std::string(kBadCommand) + "\r\n");
}

int CommandInterpreter::run(std::string_view line) {
  std::optional<std::string> batch = execute(line);
  int batchesWithoutProgram = 0;
  while (batch && !refused_) {
    programRan_ = false;
    auto file = machine_.disk().readFile(*batch);
    // Cleared once the file is read, because the inner loop runs until a line names the next
    // batch.
    batch.reset();
    std::string_view text = textBeforeEnd(file.bytes);
    while (!batch) {
      auto line = takeLine(text);
      if (!line) break;
      // A batch named here ends the inner loop, and the remaining lines of the current file are
      // dropped.
      batch = execute(*line);
      if (refused_) return status_;
    }
    // Counts batches in a row without a program. One that runs a program sets it back to 0, so a
    // menu that loops through programs may go on indefinitely, while a file that only names itself
    // stops after 100 rounds.
    batchesWithoutProgram = programRan_ ? 0 : batchesWithoutProgram + 1;
    if (batch && batchesWithoutProgram >= kMaxBatchesWithoutProgram) return status_;
  }
  return status_;
}

bool CommandInterpreter::runBatch(std::string_view name) {
  std::string file = endsWith(name, ".BAT") ? std::string(name) : std::string(name) + ".bat";
  if (!Disk::validName(file) || !machine_.disk().exists(file)) return false;
  // The name goes through execute() like a typed line, so a program runner that accepts it takes
  // precedence. The result true says the batch exists, not that its commands succeeded.
  run(file);
  return true;
}

std::optional<std::string> CommandInterpreter::execute(std::string_view rawLine) {
  refused_ = false;
  failed_ = false;
  quiet_ = false;
  std::string_view line = trim(rawLine);
  if (!line.empty() && line.front() == '@') line = trim(line.substr(1));
  if (line.empty()) return std::nullopt;

  CommandLine parsed = splitRedirection(line);
  // An empty command, as in "> nul", must stop here: args.front() below needs at least one word.
  if (!parsed.ok || parsed.command.empty()) {
    refuse();
    return std::nullopt;
  }
  quiet_ = parsed.toNul;
  const std::string& command = parsed.command;

  std::string head = upper(command.substr(0, 5));
  // ECHO is matched before the split into words, to keep the spacing of its text and to accept
  // "ECHO." with no blank. "ECHOX" is not caught and goes on as a name.
  if (head.rfind("ECHO", 0) == 0 && (command.size() == 4 || blank(command[4]) || command[4] == '.')) {
    echo(std::string_view(command).substr(4));
    return std::nullopt;
  }
  auto args = words(command);
  std::string verb = upper(args.front());
  args.erase(args.begin());
  Disk& disk = machine_.disk();
  auto report = [&](DosError e) {
    if (e == DosError::None) return;
    failed_ = true;
    out(std::string(dosMessage(e)) + "\r\n");
  };

  if (verb == "TYPE" && args.size() == 1) {
    type(args);
  } else if (verb == "COPY" && args.size() == 2) {
    copy(args);
  } else if ((verb == "DEL" || verb == "ERASE") && args.size() == 1) {
    report(disk.remove(args[0]));
  } else if ((verb == "REN" || verb == "RENAME") && args.size() == 2) {
    DosError e = disk.rename(args[0], args[1]);
    // Both errors share one message, which covers a missing source and a target name already
    // taken.
    if (e == DosError::FileNotFound || e == DosError::AccessDenied) {
      failed_ = true;
      out("File duplicato o file non trovato\r\n");
    } else {
      report(e);
    }
  } else if (args.empty()) {
    // Only a line of one word can start a program or batch; with arguments it is refused. A
    // built-in name without its arguments, such as "COPY", also arrives here and is looked up as a
    // program.
    return startNamed(command);
  } else {
    refuse();
  }
  return std::nullopt;
}

void CommandInterpreter::echo(std::string_view text) {
  // the one character after ECHO only separates
  if (!text.empty()) text.remove_prefix(1);
  std::string word = upper(trim(text));
  if (word == "OFF" || word == "ON") return;  // no command is ever echoed
  out(std::string(text) + "\r\n");
}

void CommandInterpreter::type(const std::vector<std::string>& args) {
  auto r = machine_.disk().readFile(args[0]);
  if (r.error != DosError::None) {
    failed_ = true;
    out(std::string(dosMessage(r.error)) + "\r\n");
    return;
  }
  out(textBeforeEnd(r.bytes));
}

void CommandInterpreter::copy(const std::vector<std::string>& args) {
  Disk& disk = machine_.disk();
  std::string target = args[1];
  if (target.rfind("*.", 0) == 0) target = withExtension(args[0], target.substr(2));
  auto from = disk.find(args[0]);
  // The first test matters when the source is missing: two failed lookups would compare equal and
  // be reported as a copy onto itself. disk.copy() reports that error instead.
  if (from && from == disk.find(target)) {
    failed_ = true;
    out("Impossibile copiare un file su se stesso\r\n        0 file copiati\r\n");
    return;
  }
  DosError e = disk.copy(args[0], target);
  if (e != DosError::None) {
    failed_ = true;
    out(std::string(dosMessage(e)) + "\r\n        0 file copiati\r\n");
    return;
  }
  out("        1 file copiati\r\n");
}

std::optional<std::string> CommandInterpreter::startNamed(const std::string& name) {
  std::string program = lower(name);
  for (std::string_view ext : {".exe", ".com"})
    if (endsWith(program, upper(ext))) program.resize(program.size() - ext.size());
  if (runProgram_) {
    // No outcome means no such program, and the batch lookup follows. A program therefore wins
    // over a batch file of the same name.
    if (auto outcome = runProgram_(program)) {
      status_ = outcome->status;
      // Kept with "or" so that one real run in a batch still counts when a later program does not
      // run.
      programRan_ = programRan_ || outcome->ran;
      return std::nullopt;
    }
  }
  std::string batch = endsWith(name, ".BAT") ? name : name + ".bat";
  if (Disk::validName(batch) && machine_.disk().exists(batch)) return batch;
  refuse();
  return std::nullopt;
}

}  // namespace pc
