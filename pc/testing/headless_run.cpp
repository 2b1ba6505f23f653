/*
 * Runs a program on a new machine with scripted keys and gathers what it leaves in a RunResult.
 * runHeadless chooses the disk folder, joins machine, port and host, calls the program, and copies
 * screen, printer output and sounds once it has returned or thrown. The screen readers of
 * RunResult work on that copy, through at(), while file() goes back to the disk folder. When
 * QUINTARA_RUN_DUMPS is set, recordRun also writes the run to a file.
 */
#include "pc/testing/headless_run.hpp"

#include <errno.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>

#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/headless_host.hpp"
#include "pc/host/headless/screen_dump.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/grid.hpp"
#include "pc/testing/file_bytes.hpp"

namespace pc::testing {

std::string RunResult::row(int r) const { return text(r, 1, Video::kMaxColumns); }

std::string RunResult::bytes(int r, int column, int length) const {
  std::string out;
  for (int c = column; c < column + length; ++c) out += static_cast<char>(at(r, c).ch);
  return out;
}

// The length counts cells, not bytes: a frame character takes one cell but several bytes of UTF-8,
// so the string can be longer than `length`.
std::string RunResult::text(int r, int column, int length) const { return cp437ToUtf8(bytes(r, column, length)); }

std::string RunResult::attributes() const { return attributeText(cells); }

std::string RunResult::screen() const { return screenText(cells); }

// The vector's at() throws std::out_of_range for an index past the cells, so such a mistake in a
// test does not read stray memory.
Cell RunResult::at(int r, int c) const { return cells.at(gridIndex(r - 1, c - 1, Video::kMaxColumns)); }

std::string RunResult::file(const std::string& name) const {
  // The folder is opened anew at each call, so this shows the file as it is now, not as it was
  // when the run ended.
  Disk d(disk);
  return d.readFile(name).bytes;
}

std::filesystem::path freshDisk() {
  // Seeded once per process, so successive calls draw different names and tests do not meet in one
  // folder. Nothing here removes the folder afterwards.
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("quintara-test-" + std::to_string(rng()));
  std::filesystem::create_directories(dir);
  return dir;
}

namespace {

// Every file of the disk folder, sorted, with its bytes.
std::string diskContents(const std::filesystem::path& disk) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(disk))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // A directory is listed in no fixed order; without the sort equal disks could give different
  // texts, and so different dump names.
  std::sort(files.begin(), files.end());
  std::string out;
  for (const auto& f : files) {
    const std::string bytes = fileBytes(f);
    // The size ahead of the bytes shows where a file ends, whatever it holds: a file A with the
    // text hi gives "A 2", then "hi".
    out += f.filename().string() + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
  }
  return out;
}

// With QUINTARA_RUN_DUMPS=DIR every run leaves what it showed, printed, sounded and wrote in DIR,
// named by what went in, so two builds can be compared run by run.
void recordRun(const RunOptions& options, const std::string& diskBefore, const RunResult& r) {
  const char* dir = std::getenv("QUINTARA_RUN_DUMPS");
  if (!dir || !*dir) return;
  static int runs = 0;  // a test runs in a process of its own: its n-th run is the same run in either build
  std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
  std::string arguments((std::istreambuf_iterator<char>(commandLine)), std::istreambuf_iterator<char>());
  // The system separates the arguments with NUL bytes. Once they are blanks, everything up to the
  // first one, the program's path, is cut off, because two builds lie in different folders; the
  // short program name stands in for it.
  std::replace(arguments.begin(), arguments.end(), '\0', ' ');
  arguments.erase(0, arguments.find(' ') + 1);
  const Profile& p = options.profile;
  std::ostringstream input;
  input << program_invocation_short_name << " " << arguments << " run " << ++runs << "\n"
        << options.keys << "\n"
        << options.idleLimit << " " << options.startTime << " " << p.memoryKbytes << " " << static_cast<int>(p.adapter) << " "
        << p.initialVideoMode << " " << p.writeProtected << " " << p.printerReady << " " << p.sound << " "
        << (p.diskRoom ? std::to_string(*p.diskRoom) : "-") << "\n"
        << diskBefore;
  // the folders of fresh disks are named at random
  const std::string inputs = std::regex_replace(input.str(), std::regex("quintara-test-[0-9]+"), "quintara-test-N");
  std::ostringstream name;
  // The name depends on the inputs alone, so a run that behaves differently in another build still
  // gets the same file name there, and the two can be compared. The run number among the inputs
  // keeps repeated runs of one test apart.
  name << std::hex << std::hash<std::string>{}(inputs);
  std::ofstream out(std::filesystem::path(dir) / name.str(), std::ios::binary);
  out << inputs << "\n--- status " << r.status << " " << r.stoppedWaiting << " " << r.stopReason << " mode " << r.videoMode
      << "\n--- screen\n"
      << r.screen() << "--- attributes\n"
      << r.attributes() << "--- printer\n"
      << r.printer << "\n--- sounds\n";
  for (const auto& e : r.sounds) out << e.start << " " << e.hz << " " << e.seconds << "\n";
  out << "--- disk\n" << diskContents(r.disk);
}

}  // namespace

RunResult runHeadless(const ProgramMain& program, const RunOptions& options) {
  RunResult result;
  result.disk = options.disk.empty() ? freshDisk() : options.disk;
  // Must be read before the program can change the disk; skipped when no dump is wanted.
  const std::string diskBefore = std::getenv("QUINTARA_RUN_DUMPS") ? diskContents(result.disk) : std::string();
  Machine machine(options.profile, Clock::virtualAt(options.startTime), result.disk);
  FrontendPort port(machine);
  HeadlessHost::Options hostOptions{options.idleLimit, {}};
  // Without a picture function the host's hook stays unset. With one, an empty string reports
  // success and any other text is the error.
  if (options.writePicture)
    hostOptions.writePicture = [&machine, &options](const Video&, const std::filesystem::path& file) {
      return options.writePicture(machine, file) ? std::string() : "cannot write " + file.string();
    };
  HeadlessHost host(headless::parseKeyScript(options.keys), hostOptions);
  port.attach(&host);
  // A program ends by returning its status, by ProgramExit with a report, or by SessionEnd from
  // the run itself. All three go on to the copying below; any other exception leaves at once, with
  // no result and no dump.
  try {
    result.status = program(machine);
  } catch (const ProgramExit& e) {
    result.status = e.status;
    result.report = e.report;
  } catch (const SessionEnd& e) {
    result.status = e.status;
    // SessionEnd can carry other statuses too; only 3 means that the run gave up waiting for a
    // key.
    result.stoppedWaiting = e.status == 3;
    result.stopReason = e.reason;
  }
  // Copied now, because machine and port are gone when this function returns.
  result.cells = screenCells(machine.video());
  result.printer = port.printed();
  result.sounds = port.soundHistory();
  result.videoMode = machine.video().mode();
  recordRun(options, diskBefore, result);
  return result;
}

}  // namespace pc::testing
