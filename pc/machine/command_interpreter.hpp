#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

class Machine;

// The DOS command interpreter of the disk, without any shell: ECHO, TYPE, COPY (also "COPY X
// *.bak"), DEL, REN, "> nul", the programs of the disk, and batch files of the disk directory. Any
// other line is refused with the DOS message and does nothing. Every name stays inside the disk
// directory.
class CommandInterpreter {
 public:
  // What running a program of the disk came to: its exit status, and whether it ran at all (a
  // program of the disk that is not built only says so).
  struct ProgramOutcome {
    ProgramOutcome(int exitStatus, bool didRun = true) : status(exitStatus), ran(didRun) {}  // NOLINT: a status alone is a run
    int status;
    bool ran;
  };
  // Runs a program of the disk by its lower-case name; nullopt when no such program exists.
  using ProgramRunner = std::function<std::optional<ProgramOutcome>(std::string_view name)>;

  CommandInterpreter(Machine& machine, ProgramRunner runPrograms);

  static constexpr std::string_view kBadCommand = "Comando o nome di file non valido";
  // A chain of batch files that runs no program (one that is not built runs none) ends after this
  // many rather than spinning for ever.
  static constexpr int kMaxBatchesWithoutProgram = 100;

  // Runs one command line. A batch file named on it runs to its end, and, as on DOS, a batch
  // file named inside a batch file takes its place rather than returning (so a chain of batch
  // files does not grow the stack). A refused line ends the batch it stands in. Returns the exit
  // status of the last program, or 0.
  int run(std::string_view line);
  // Runs a batch file by name (with or without ".bat"); false when it does not exist.
  bool runBatch(std::string_view name);

  // True when the last line was refused.
  bool lastRefused() const { return refused_; }
  // True when the last line was refused or its command failed (a file not copied, deleted or
  // renamed), even when "> nul" kept the message off the screen.
  bool lastFailed() const { return failed_; }
  int lastStatus() const { return status_; }

 private:
  // Runs a line; returns the name of a batch file to go on with, if the line named one.
  std::optional<std::string> execute(std::string_view line);
  void refuse();
  void out(std::string_view text);
  void echo(std::string_view text);
  void type(const std::vector<std::string>& args);
  void copy(const std::vector<std::string>& args);
  // A program or a batch file of the disk named alone on the line.
  std::optional<std::string> startNamed(const std::string& name);

  Machine& machine_;
  ProgramRunner runProgram_;
  bool quiet_ = false;
  bool refused_ = false;
  bool failed_ = false;
  bool programRan_ = false;
  int status_ = 0;
};

}  // namespace pc
