#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pc/machine/machine.hpp"
#include "pc/machine/profile.hpp"

namespace pc::testing {

using ProgramMain = std::function<int(Machine&)>;

struct RunOptions {
  Profile profile;
  std::string keys;                // a key script
  double idleLimit = 2.0;          // machine seconds after the script is used up
  double startTime = 10 * 3600.0;  // time of day at start, seconds
  std::filesystem::path disk;      // empty: a fresh empty directory
  // What the key script's picture: steps write with (pc/host/png); without it they write nothing.
  std::function<bool(const Machine&, const std::filesystem::path&)> writePicture;
};

struct RunResult {
  int status = 0;  // the program's exit status, or 3 when the run stopped waiting for a key
  bool stoppedWaiting = false;
  std::string stopReason;
  std::string report;       // the program's own report as it ended, if it gave one
  std::vector<Cell> cells;  // 25 x 80, row-major
  std::string printer;      // every byte printed
  std::vector<SoundEvent> sounds;
  std::filesystem::path disk;
  int videoMode = 0;

  // The final screen in the rows and columns of the disk's programs, 1-based.
  // A row as UTF-8 (80 characters).
  std::string row(int row) const;
  // `length` cells of a row from a column, as UTF-8.
  std::string text(int row, int column, int length) const;
  // The same cells as the code page 437 bytes they hold.
  std::string bytes(int row, int column, int length) const;
  // The whole screen as 25 UTF-8 lines.
  std::string screen() const;
  // The attributes as 25 lines of 80 two-digit hex numbers.
  std::string attributes() const;
  // Cell at a 1-based row and column.
  Cell at(int row, int column) const;
  uint8_t attribute(int row, int column) const { return at(row, column).attr; }
  // A file of the disk directory, "" when missing.
  std::string file(const std::string& name) const;
};

// The final screen in torvino's rows and columns, 0-based.
class ZeroBasedView {
 public:
  explicit ZeroBasedView(const RunResult& result) : result_(result) {}
  std::string row(int row) const { return result_.row(row + 1); }
  std::string text(int row, int column, int length) const { return result_.text(row + 1, column + 1, length); }
  std::string bytes(int row, int column, int length) const { return result_.bytes(row + 1, column + 1, length); }
  Cell at(int row, int column) const { return result_.at(row + 1, column + 1); }
  uint8_t attribute(int row, int column) const { return at(row, column).attr; }

 private:
  const RunResult& result_;
};

inline ZeroBasedView zeroBased(const RunResult& result) { return ZeroBasedView(result); }

// A fresh empty directory under the system's temporary folder.
std::filesystem::path freshDisk();

// Runs one program headless on a new machine with a virtual clock.
RunResult runHeadless(const ProgramMain& program, const RunOptions& options);

}  // namespace pc::testing
