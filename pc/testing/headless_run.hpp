#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pc/machine.hpp"
#include "pc/profile.hpp"

namespace pc::testing {

using ProgramMain = std::function<int(Machine&)>;

struct RunOptions {
  Profile profile;
  std::string keys;        // a key script
  double idleLimit = 2.0;  // machine seconds after the script is used up
  double startTime = 10 * 3600.0;  // time of day at start, seconds
  std::filesystem::path disk;      // empty: a fresh empty directory
  // What the key script's picture: steps write with (pc/frontends/png); without it they write nothing.
  std::function<bool(const Machine&, const std::filesystem::path&)> writePicture;
};

struct RunResult {
  int status = 0;           // the program's exit status, or 3 when the run stopped waiting for a key
  bool stoppedWaiting = false;
  std::string stopReason;
  std::vector<Cell> cells;  // 25 x 80, row-major
  std::string printer;      // every byte printed
  std::vector<SoundEvent> sounds;
  std::filesystem::path disk;
  int videoMode = 0;

  // 1-based row of the final screen as UTF-8 (80 characters).
  std::string row(int row) const;
  // The whole screen as 25 UTF-8 lines.
  std::string screen() const;
  // Cell at a 1-based row and column.
  Cell at(int row, int column) const;
  // A file of the disk directory, "" when missing.
  std::string file(const std::string& name) const;
};

// A fresh empty directory under the system's temporary folder.
std::filesystem::path freshDisk();

// Runs one program headless on a new machine with a virtual clock.
RunResult runHeadless(const ProgramMain& program, const RunOptions& options);

}  // namespace pc::testing
