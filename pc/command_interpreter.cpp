/*
 * Carries out command lines in the manner of DOS, with a few built-in commands, programs through a
 * runner, and batch files from the machine's disk. execute() handles one line and either finishes
 * it or returns the name of a batch file, which run() then reads and feeds back line by line. The
 * two share refused_, which ends a chain, and quiet_, which silences one line, while status_ keeps
 * the result of the last program.
 */
#include "pc/command_interpreter.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "pc/machine.hpp"

namespace pc {
namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i > start) out.emplace_back(s.substr(start, i - start));
  }
  return out;
}

// The name with its extension replaced, as "COPY X *.BAK" names the copy.
std::string withExtension(std::string_view name, std::string_view ext) {
  // Cut at the last dot: A.TXT with BAK gives A.BAK, and a plain A gives A.BAK too.
  auto dot = name.rfind('.');
  std::string base(dot == std::string_view::npos ? name : name.substr(0, dot));
  return base + "." + std::string(ext);
}

// The length test keeps a bare ".BAT", with no name before it, from counting as a batch file.
bool endsWithBat(std::string_view name) { return name.size() > 4 && upper(name.substr(name.size() - 4)) == ".BAT"; }

}  // namespace

CommandInterpreter::CommandInterpreter(Machine& machine, ProgramRunner runPrograms)
    : machine_(machine), runProgram_(std::move(runPrograms)) {}

void CommandInterpreter::out(std::string_view text) {
  if (!quiet_) machine_.dosWrite(text);
}

// A batch named inside a batch replaces it: the remaining lines of the first are dropped, as DOS
// does without CALL. Looping here instead of calling deeper keeps the stack flat even when batches
// chain endlessly.
int CommandInterpreter::run(std::string_view line) {
  std::optional<std::string> batch = execute(line);
  while (batch) {
    auto file = machine_.disk().readFile(endsWithBat(*batch) ? *batch : *batch + ".bat");
    batch.reset();
    std::string_view text = file.bytes;
    // Byte 1A hex is the DOS end-of-text mark; what follows it is not run.
    if (auto eof = text.find('\x1a'); eof != std::string_view::npos) text = text.substr(0, eof);
    size_t pos = 0;
    while (pos < text.size() && !batch) {
      size_t end = text.find('\n', pos);
      std::string_view l = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
      // The last line may lack its line feed; pos then goes to the end and stops the loop.
      pos = end == std::string_view::npos ? text.size() : end + 1;
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      batch = execute(l);
      if (refused_) return status_;  // a refused line ends the chain
    }
  }
  // Built-in commands leave status_ alone, so this is the result of the last program that ran.
  return status_;
}

// True means that the file was there and was handed to run(), not that its lines succeeded.
bool CommandInterpreter::runBatch(std::string_view name) {
  std::string file = endsWithBat(name) ? std::string(name) : std::string(name) + ".bat";
  if (!machine_.disk().exists(file)) return false;
  run(file);
  return true;
}

std::optional<std::string> CommandInterpreter::execute(std::string_view rawLine) {
  // Cleared before the return for blank lines, so an empty line in a batch does not end the chain.
  refused_ = false;
  std::string_view line = trim(rawLine);
  if (!line.empty() && line.front() == '@') line = trim(line.substr(1));
  if (line.empty()) return std::nullopt;

  // the one redirection the disk uses: "> nul" silences the command
  quiet_ = false;
  std::string command(line);
  // The first > counts wherever it stands, even in the text of an ECHO. With ">> nul" the target
  // is read as "> NUL" and the line is refused.
  if (auto gt = command.find('>'); gt != std::string::npos) {
    std::string target = upper(trim(std::string_view(command).substr(gt + 1)));
    if (target != "NUL") {
      refused_ = true;
      machine_.dosWrite(std::string(kBadCommand) + "\r\n");
      return std::nullopt;
    }
    // Holds for this line only: a batch started with "> nul" still shows the output of its own
    // lines.
    quiet_ = true;
    command = std::string(trim(std::string_view(command).substr(0, gt)));
  }

  std::string verb = upper(command.substr(0, command.find_first_of(" \t")));
  // upper() keeps the length, so the verb's size is also where the rest begins: "copy a *.bak"
  // gives COPY and "a *.bak".
  std::string_view rest = trim(std::string_view(command).substr(std::min(command.size(), verb.size())));
  auto args = words(rest);
  Disk& disk = machine_.disk();
  auto report = [&](DosError e) {
    switch (e) {
      case DosError::None: return;
      case DosError::FileNotFound: out("File non trovato\r\n"); return;
      case DosError::WriteProtected: out("Disco protetto da scrittura\r\n"); return;
      default: out("Accesso negato\r\n"); return;
    }
  };

  if (verb == "ECHO") {
    std::string u = upper(rest);
    // The switch is accepted and has no effect, since run() does not echo the lines it reads.
    if (u == "OFF" || u == "ON") return std::nullopt;
    out(std::string(rest) + "\r\n");
  } else if (verb == "TYPE" && args.size() == 1) {
    auto r = disk.readFile(args[0]);
    if (r.error != DosError::None) {
      report(r.error);
    } else {
      std::string_view text = r.bytes;
      if (auto eof = text.find('\x1a'); eof != std::string_view::npos) text = text.substr(0, eof);
      out(text);
    }
  } else if (verb == "COPY" && args.size() == 2) {
    std::string target = args[1];
    if (target.rfind("*.", 0) == 0) target = withExtension(args[0], target.substr(2));
    DosError e = disk.copy(args[0], target);
    report(e);
    if (e == DosError::None) out("        1 file copiati\r\n");
  } else if ((verb == "DEL" || verb == "ERASE") && args.size() == 1) {
    report(disk.remove(args[0]));
  } else if ((verb == "REN" || verb == "RENAME") && args.size() == 2) {
    report(disk.rename(args[0], args[1]));
  } else if (args.empty() && runProgram_) {
    std::string name = command;
    std::string lowerName = name;
    std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(), [](unsigned char c) { return std::tolower(c); });
    // The runner is asked first, so a program wins over a batch of the same name; an empty result
    // means that it knows no such program.
    if (auto status = runProgram_(lowerName)) {
      status_ = *status;
      return std::nullopt;
    }
    if (Disk::validName(name) && (disk.exists(name + ".bat") || (endsWithBat(name) && disk.exists(name)))) return name;
    // Written past out(), so "> nul" does not hide the refusal.
    refused_ = true;
    machine_.dosWrite(std::string(kBadCommand) + "\r\n");
  } else {
    refused_ = true;
    machine_.dosWrite(std::string(kBadCommand) + "\r\n");
  }
  return std::nullopt;
}

}  // namespace pc
