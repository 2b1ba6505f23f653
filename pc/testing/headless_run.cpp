#include "pc/testing/headless_run.hpp"

#include <fstream>
#include <random>

#include "pc/cp437.hpp"
#include "pc/frontends/headless/headless_host.hpp"
#include "pc/frontends/headless/screen_dump.hpp"

namespace pc::testing {

std::string RunResult::row(int r) const {
  std::string out;
  for (int c = 0; c < Video::kMaxColumns; ++c) out += utf8Encode(cp437ToUnicode(cells[static_cast<size_t>((r - 1) * 80 + c)].ch));
  return out;
}

std::string RunResult::screen() const {
  std::string out;
  for (int r = 1; r <= Video::kRows; ++r) out += row(r) + "\n";
  return out;
}

Cell RunResult::at(int r, int c) const { return cells[static_cast<size_t>((r - 1) * 80 + (c - 1))]; }

std::string RunResult::file(const std::string& name) const {
  Disk d(disk);
  return d.readFile(name).bytes;
}

std::filesystem::path freshDisk() {
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("quintara-test-" + std::to_string(rng()));
  std::filesystem::create_directories(dir);
  return dir;
}

RunResult runHeadless(const ProgramMain& program, const RunOptions& options) {
  RunResult result;
  result.disk = options.disk.empty() ? freshDisk() : options.disk;
  Machine machine(options.profile, Clock::virtualAt(options.startTime), result.disk);
  HeadlessHost host(headless::parseKeyScript(options.keys), {options.idleLimit, options.writePicture});
  machine.setHost(&host);
  try {
    result.status = program(machine);
  } catch (const ProgramExit& e) {
    result.status = e.status;
  } catch (const SessionEnd& e) {
    result.status = e.status;
    result.stoppedWaiting = e.status == 3;
    result.stopReason = e.reason;
  }
  result.cells.resize(Video::kRows * Video::kMaxColumns);
  for (int r = 0; r < Video::kRows; ++r)
    for (int c = 0; c < Video::kMaxColumns; ++c) result.cells[static_cast<size_t>(r * 80 + c)] = machine.video().cell(r, c);
  result.printer = machine.printer().output();
  result.sounds = machine.speaker().history();
  result.videoMode = machine.video().mode();
  return result;
}

}  // namespace pc::testing
