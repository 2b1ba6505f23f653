// What sorting an athletes archive by surname costs in rastelo, against copies of the file (the
// copy command of the disk's command interpreter, which flushes its copy as the sort needs; a plain
// host copy, which does not; the same host copy flushed, for comparison) and, on the smaller
// archives, against the insertion into the target file record by record that the program once
// did. The sort runs through the whole program, headless: start-up, the menus, the sort and the
// .BAK copy, with the flushes that keep the archive and its .BAK whole.
// Usage: sort_cost [runs [records...]] (5 runs of 1 000, 10 000 and 100 000 records by default).
// Fails when 100 000 records take 5 flushed host copies of the file or more: every file the disk
// writes is on the disk before it takes the old one's place, the .BAK copy too, so a copy that
// leaves its bytes in the page cache is no like-for-like measure (its ratio is printed beside).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "pc/machine/command_interpreter.hpp"
#include "pc/machine/machine.hpp"
#include "pc/testing/headless_run.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "rastelo/layouts.hpp"
#include "rastelo/rastelo.hpp"
#include "rastelo/shipped_archives.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using rastelo::ArchiveId;
using rastelo::archiveLayout;
namespace dbase = rastelo::dbase;

constexpr double kTargetRatio = 5;
constexpr int kSurnameField = 3;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Surnames from syllables, so that many repeat (equal keys) and the lengths differ.
std::string surname(std::mt19937& rng) {
  static const char* const syllables[] = {"RO", "SSI", "BIAN", "CHI", "VER", "DI", "MA", "RI", "NI", "ES", "PO", "SI", "TO"};
  std::uniform_int_distribution<int> count(1, 4), pick(0, 12);
  std::string s;
  for (int i = count(rng); i > 0; --i) s += syllables[pick(rng)];
  return s.substr(0, 20);
}

std::string field(std::string value, int width) {
  value.resize(static_cast<size_t>(width), ' ');
  return value;
}

// A disk with the shipped files and an athletes archive of n records in random surname order.
std::filesystem::path makeDisk(const std::filesystem::path& dir, int n) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  pc::Disk disk(dir);
  if (rastelo::writeShippedArchives(disk, {1989, 9, 1}) != 0) std::exit(2);
  dbase::Kit kit(disk);
  int h = 0;
  kit.dbOpen(h, "ATLETI.SPR", 3, 0);
  std::mt19937 rng(1989);
  const auto& fields = archiveLayout(ArchiveId::Athletes).fields;
  std::string record;
  for (int x = 1; x <= n; ++x) {
    record = " ";
    for (const auto& f : fields) {
      std::string v = f.name == "COGNOME"  ? surname(rng)
                      : f.name == "CODICE" ? " " + std::to_string(x % 300 + 1)
                      : f.name == "NOME"   ? "N" + std::to_string(x)
                      : f.type == 'D'      ? "19750512"
                                           : "X";
      record += field(v, f.width);
    }
    if (kit.dbWriteRecord(h, x, record) != 0) std::exit(2);
  }
  kit.dbClose(h);
  return dir;
}

std::string readAll(const std::filesystem::path& dir, const char* name) { return pc::Disk(dir).readFile(name).bytes; }

// The copy command of the disk, as the sort itself hands it over.
double timeCopy(const std::filesystem::path& dir) {
  pc::Machine machine(pc::Profile{}, pc::Clock::virtualAt(0), dir);
  pc::CommandInterpreter shell(machine, {});
  pc::Disk(dir).remove("ATLETI.BAK");
  auto t0 = Clock::now();
  shell.run("copy ATLETI.SPR *.bak > nul");
  double s = secondsSince(t0);
  if (shell.lastFailed()) std::exit(2);
  return s;
}

// A plain copy by the host to a new file; `flushed` also waits until it is on the disk.
double timeHostCopy(const std::filesystem::path& dir, bool flushed) {
  const auto to = dir / "HOST.CPY";
  std::filesystem::remove(to);
  auto t0 = Clock::now();
  std::filesystem::copy_file(dir / "ATLETI.SPR", to);
  if (flushed) {
    int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) std::exit(2);
    ::close(fd);
  }
  double s = secondsSince(t0);
  std::filesystem::remove(to);
  return s;
}

// The whole program: start, colour question, title, main menu item 11, "Atleti per Cognome".
double timeProgramSort(const std::filesystem::path& dir, const std::string& original) {
  pc::Disk disk(dir);
  disk.writeFile("ATLETI.SPR", original);
  disk.remove("ATLETI.BAK");
  pc::testing::RunOptions options;
  options.disk = dir;
  options.keys = "\"c\" Enter Down Down Down Down Down Down Down Enter Down Down Enter";
  auto t0 = Clock::now();
  auto r = pc::testing::runHeadless(&rastelo::run, options);
  double s = secondsSince(t0);
  if (!r.stoppedWaiting || disk.exists("SORT.TMP") || readAll(dir, "ATLETI.BAK") != original) {
    std::fprintf(stderr, "sort_cost: the program's sort did not end as it should\n");
    std::exit(2);
  }
  return s;
}

// The insertion the program once did: each source record goes before the first target record with a
// greater key, found by reading the target from its start, the later records moved up one by one.
double timeInsertionSort(const std::filesystem::path& dir) {
  pc::Disk disk(dir);
  disk.remove("SORT.TMP");
  dbase::Kit kit(disk);
  auto t0 = Clock::now();
  int source = 0, target = 0;
  kit.dbOpen(source, "ATLETI.SPR", 3, 0);
  kit.dbOpen(target, "SORT.TMP", 3, 1);
  const auto& fields = archiveLayout(ArchiveId::Athletes).fields;
  for (size_t i = 0; i < fields.size(); ++i)
    kit.dbDefineField(target, static_cast<int>(i + 1), fields[i].name, fields[i].type, fields[i].width, fields[i].decimals);
  kit.dbCreate(target);
  dbase::FileInfo info;
  kit.dbInfo(source, info);
  std::string buffer, key, other;
  double count = 0;
  for (double x = 1; x <= info.recordCount; ++x) {
    kit.dbReadRecord(source, x, buffer);
    kit.dbGetField(source, kSurnameField, "", key, buffer);
    double at = 0;
    for (double e = 1; e <= count && at == 0; ++e) {
      kit.dbReadRecord(target, e, buffer);
      kit.dbGetField(target, kSurnameField, "", other, buffer);
      if (other > key) at = e;
    }
    ++count;
    if (at > 0) {
      for (double e = count; e >= at + 1; --e) {
        kit.dbReadRecord(target, e - 1, buffer);
        kit.dbWriteRecord(target, e, buffer);
      }
    }
    kit.dbReadRecord(source, x, buffer);
    if (kit.dbWriteRecord(target, at > 0 ? at : count, buffer) != 0) std::exit(2);
  }
  kit.dbClose(source);
  kit.dbClose(target);
  return secondsSince(t0);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  // A folder of its own: two runs at once must not sort each other's files.
  auto work = std::filesystem::temp_directory_path() / ("quintara-bench-sort-" + std::to_string(getpid()));
  bool ok = true;
  std::printf("%8s %9s %9s %12s %9s %10s %10s %13s %12s\n", "records", "copy ms", "host ms", "host+sync ms", "sort ms",
              "sort/copy", "sort/host", "sort/host+sync", "insertion ms");
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000, 100000};
  for (int n : sizes) {
    auto dir = makeDisk(work / std::to_string(n), n);
    const std::string original = readAll(dir, "ATLETI.SPR");
    std::vector<double> copies, hosts, synced, sorts;
    for (int i = 0; i < runs; ++i) {
      copies.push_back(timeCopy(dir));
      hosts.push_back(timeHostCopy(dir, false));
      synced.push_back(timeHostCopy(dir, true));
      sorts.push_back(timeProgramSort(dir, original));
    }
    double copy = median(copies), host = median(hosts), hostSynced = median(synced), sort = median(sorts);
    const std::string sorted = readAll(dir, "ATLETI.SPR");
    std::string insertion = "-";
    if (n <= 10000) {
      pc::Disk(dir).writeFile("ATLETI.SPR", original);
      double s = timeInsertionSort(dir);
      insertion = std::to_string(static_cast<long>(s * 1000));
      // The same records in the same order: the header (its date apart) and the data.
      const size_t header = 32 * archiveLayout(ArchiveId::Athletes).fields.size() + 33;
      if (readAll(dir, "SORT.TMP").substr(header) != sorted.substr(header)) {
        std::fprintf(stderr, "sort_cost: the insertion and the program's sort differ\n");
        ok = false;
      }
    }
    std::printf("%8d %9.1f %9.1f %12.1f %9.1f %10.2f %10.2f %13.2f %12s\n", n, copy * 1000, host * 1000,
                hostSynced * 1000, sort * 1000, sort / copy, sort / host, sort / hostSynced, insertion.c_str());
    std::fflush(stdout);
    if (n == 100000 && sort / hostSynced >= kTargetRatio) {
      std::printf("sort_cost: 100 000 records take %.2f flushed host copies of the file (target under %.0f)\n",
                  sort / hostSynced, kTargetRatio);
      ok = false;
    }
  }
  std::filesystem::remove_all(work);
  return ok ? 0 : 1;
}
