// What rastelo's work on a large athletes archive costs, through the whole program run headless
// in a process of its own (bench/rastelo_headless): the search for a surname only the last record
// has, the deletion of that record, and the sort by surname with its .BAK copy; each against a
// plain read of the file and a durable copy (a host copy flushed to the disk, as every file the disk
// writes is before it takes the old one's place) measured in the same run, and the sort's peak
// memory against the archive's size. On the two smaller archives the sort is checked against the
// insertion into the target file record by record that the program once did, and timed beside.
// Usage: archive_cost [runs [records...]] (5 runs of 1 000, 10 000, 100 000 and 1 000 000 records
// by default). Fails when, from 1 000 000 records on, the search takes more than 2 plain reads of
// the file, the deletion more than 2 durable copies, or the sort's peak memory a fifth of the
// archive or more; or when, from 100 000 records on, the sort takes 5 durable copies or more.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "pc/machine/disk.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "rastelo/layouts.hpp"
#include "rastelo/shipped_archives.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using rastelo::ArchiveId;
using rastelo::archiveLayout;
namespace dbase = rastelo::dbase;
namespace fs = std::filesystem;

constexpr int kSurnameField = 3;
constexpr const char* kLastSurname = "ZZULTIMO";
const std::string kStartKeys = "\"c\" Enter";  // the colour question and the title, to the main menu
const std::string kToAthletesSearch = "\"c\" Enter Down Down Down Down Enter Enter ";
const std::string kSearchKeys = kToAthletesSearch + "\"" + kLastSurname + "\" Enter";
const std::string kDeleteKeys = kSearchKeys + " F5 \"s\"";
const std::string kSortKeys = "\"c\" Enter Down Down Down Down Down Down Down Enter Down Down Enter";

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "archive_cost: %s\n", what.c_str());
  std::exit(2);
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

// A disk with the shipped files and an athletes archive of n records in random surname order, the
// last one with a surname of its own; a copy of the archive is kept at `original`.
void makeDisk(const fs::path& dir, const fs::path& original, int n) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  pc::Disk disk(dir);
  if (rastelo::writeShippedArchives(disk, {1989, 9, 1}) != 0) fail("cannot write the shipped archives");
  dbase::Kit kit(disk);
  int h = 0;
  kit.dbOpen(h, "ATLETI.SPR", 3, 0);
  std::mt19937 rng(1989);
  const auto& fields = archiveLayout(ArchiveId::Athletes).fields;
  std::string records;
  for (int x = 1; x <= n; ++x) {
    records += " ";
    for (const auto& f : fields) {
      std::string v = f.name == "COGNOME"  ? (x == n ? std::string(kLastSurname) : surname(rng))
                      : f.name == "CODICE" ? " " + std::to_string(x % 300 + 1)
                      : f.name == "NOME"   ? "N" + std::to_string(x)
                      : f.type == 'D'      ? "19750512"
                                           : "X";
      records += field(v, f.width);
    }
    if (x % 4096 == 0 || x == n) {
      if (kit.dbAppendRecords(h, records) != 0) fail("cannot write the archive");
      records.clear();
    }
  }
  kit.dbClose(h);
  fs::copy_file(dir / "ATLETI.SPR", original, fs::copy_options::overwrite_existing);
}

// Reads the whole file as cat does: 128 KB a call, into a buffer of its own; the file is in the
// page cache, as the program finds it.
double timePlainRead(const fs::path& file) {
  auto t0 = Clock::now();
  std::vector<char> buffer(size_t{128} << 10);
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot open " + file.string());
  while (::read(fd, buffer.data(), buffer.size()) > 0) {
  }
  ::close(fd);
  return secondsSince(t0);
}

void flush(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) fail("cannot flush " + file.string());
  ::close(fd);
}

// A host copy to a new file, waited for until it is on the disk.
double timeDurableCopy(const fs::path& dir) {
  const auto to = dir / "HOST.CPY";
  fs::remove(to);
  auto t0 = Clock::now();
  fs::copy_file(dir / "ATLETI.SPR", to);
  flush(to);
  double s = secondsSince(t0);
  fs::remove(to);
  return s;
}

struct ProgramRun {
  double seconds = 0;
  double peakBytes = 0;
};

// The program in a process of its own: the seconds it reports and its peak resident memory.
ProgramRun runProgram(const fs::path& dir, const std::string& keys, const std::string& shown) {
  static const fs::path runner = fs::read_symlink("/proc/self/exe").parent_path() / "rastelo_headless";
  int out[2];
  if (::pipe(out) != 0) fail("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args = {runner.string(), dir.string(), keys, shown};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) fail("cannot start " + runner.string());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string printed;
  char chunk[256];
  for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) > 0;) printed.append(chunk, static_cast<size_t>(got));
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail("the program did not end as it should after: " + keys);
  return {std::atof(printed.c_str()), static_cast<double>(usage.ru_maxrss) * 1024};
}

bool sameFiles(const fs::path& a, const fs::path& b) {
  if (fs::file_size(a) != fs::file_size(b)) return false;
  std::FILE* x = std::fopen(a.c_str(), "rb");
  std::FILE* y = std::fopen(b.c_str(), "rb");
  std::vector<char> bx(size_t{1} << 20), by(bx.size());
  bool same = x && y;
  while (same) {
    size_t nx = std::fread(bx.data(), 1, bx.size(), x), ny = std::fread(by.data(), 1, by.size(), y);
    same = nx == ny && std::memcmp(bx.data(), by.data(), nx) == 0;
    if (nx == 0) break;
  }
  if (x) std::fclose(x);
  if (y) std::fclose(y);
  return same;
}

// The sorted archive: the surnames never go down.
bool inSurnameOrder(const fs::path& dir) {
  pc::Disk disk(dir);
  dbase::Kit kit(disk);
  int h = 0;
  if (kit.dbOpen(h, "ATLETI.SPR", 3, 0) != 0) return false;
  dbase::FileInfo info;
  kit.dbInfo(h, info);
  std::string records, key, previous;
  bool ordered = true;
  for (double first = 1; ordered && first <= info.recordCount; first += 4096) {
    const double n = std::min(4096.0, info.recordCount - first + 1);
    ordered = kit.dbReadRecords(h, first, n, records) == 0;
    for (size_t i = 0; ordered && i < static_cast<size_t>(n); ++i) {
      kit.dbGetField(h, kSurnameField, "", key, std::string_view(records).substr(i * info.recordLength, info.recordLength));
      ordered = previous <= key;
      previous = key;
    }
  }
  kit.dbClose(h);
  return ordered;
}

// The insertion the program once did: each source record goes before the first target record with a
// greater key, found by reading the target from its start, the later records moved up one by one.
double timeInsertionSort(const fs::path& dir) {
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
    if (kit.dbWriteRecord(target, at > 0 ? at : count, buffer) != 0) fail("the insertion could not write");
  }
  kit.dbClose(source);
  kit.dbClose(target);
  return secondsSince(t0);
}

struct Figures {
  double read = 0, copy = 0, start = 0, search = 0, remove = 0, sort = 0, peak = 0, archive = 0;
  // What an operation costs beyond the program's start.
  double cost(double run) const { return run - start; }
};

Figures measure(const fs::path& dir, const fs::path& original, int runs) {
  const fs::path archive = dir / "ATLETI.SPR";
  // On the disk before anything is timed, so that no write-back of it runs meanwhile.
  auto restore = [&] {
    fs::copy_file(original, archive, fs::copy_options::overwrite_existing);
    flush(archive);
  };
  std::vector<double> reads, copies, starts, searches, removals, sorts, peaks;
  for (int i = 0; i < runs; ++i) {
    restore();
    timePlainRead(archive);
    reads.push_back(timePlainRead(archive));
    copies.push_back(timeDurableCopy(dir));
    starts.push_back(runProgram(dir, kStartKeys, " Inserimento Dati Atleti ").seconds);
    searches.push_back(runProgram(dir, kSearchKeys, kLastSurname).seconds);
    removals.push_back(runProgram(dir, kDeleteKeys, "Menù Ricerca Atleti").seconds);
    if (fs::file_size(archive) + archiveLayout(ArchiveId::Athletes).recordLength() != fs::file_size(original))
      fail("the deletion did not take one record away");
    restore();
    fs::remove(dir / "ATLETI.BAK");
    const ProgramRun sorted = runProgram(dir, kSortKeys, "");
    if (fs::exists(dir / "SORT.TMP") || !sameFiles(dir / "ATLETI.BAK", original) || !inSurnameOrder(dir))
      fail("the program's sort did not end as it should");
    sorts.push_back(sorted.seconds);
    peaks.push_back(sorted.peakBytes);
  }
  return {median(reads),    median(copies), median(starts), median(searches),
          median(removals), median(sorts),  median(peaks),  static_cast<double>(fs::file_size(original))};
}

// The program's sort against the old insertion: the same records in the same order.
std::string compareWithInsertion(const fs::path& dir, const fs::path& original, bool& ok) {
  const fs::path sorted = dir / "SORTED.CMP";
  fs::copy_file(dir / "ATLETI.SPR", sorted, fs::copy_options::overwrite_existing);
  fs::copy_file(original, dir / "ATLETI.SPR", fs::copy_options::overwrite_existing);
  const double s = timeInsertionSort(dir);
  const std::string a = pc::Disk(dir).readFile("SORT.TMP").bytes, b = pc::Disk(dir).readFile("SORTED.CMP").bytes;
  fs::remove(sorted);
  // The header apart (its date), byte for byte.
  const size_t header = 32 * archiveLayout(ArchiveId::Athletes).fields.size() + 33;
  if (a.size() != b.size() || a.substr(header) != b.substr(header)) {
    std::fprintf(stderr, "archive_cost: the insertion and the program's sort differ\n");
    ok = false;
  }
  return std::to_string(static_cast<long>(s * 1000));
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000, 100000, 1000000};
  // A folder of its own: two runs at once must not work on each other's files.
  const auto work = fs::temp_directory_path() / ("quintara-bench-archive-" + std::to_string(getpid()));
  bool ok = true;
  std::printf(
      "medians of %d runs. Each operation is a whole run of the program; what it costs is that run less\n"
      "the program's start to its main menu (start ms), over a plain read of the file (x read) and over\n"
      "a durable copy (x copy)\n",
      runs);
  std::printf("%9s %8s %8s %8s | %9s %6s %6s | %9s %6s %6s | %9s %6s %6s | %8s %7s | %9s\n", "records", "read ms", "copy ms",
              "start ms", "search ms", "x read", "x copy", "delete ms", "x read", "x copy", "sort ms", "x read", "x copy",
              "sort MB", "/ file", "insert ms");
  std::map<int, Figures> all;
  for (int n : sizes) {
    const fs::path dir = work / std::to_string(n), original = work / (std::to_string(n) + ".dbf");
    makeDisk(dir, original, n);
    const Figures f = measure(dir, original, runs);
    all[n] = f;
    const std::string insertion = n <= 10000 ? compareWithInsertion(dir, original, ok) : "-";
    const double search = f.cost(f.search), remove = f.cost(f.remove), sort = f.cost(f.sort);
    std::printf("%9d %8.1f %8.1f %8.1f | %9.1f %6.2f %6.2f | %9.1f %6.2f %6.2f | %9.1f %6.2f %6.2f | %8.1f %7.3f | %9s\n", n,
                f.read * 1000, f.copy * 1000, f.start * 1000, f.search * 1000, search / f.read, search / f.copy, f.remove * 1000,
                remove / f.read, remove / f.copy, f.sort * 1000, sort / f.read, sort / f.copy, f.peak / 1e6, f.peak / f.archive,
                insertion.c_str());
    std::fflush(stdout);
    fs::remove_all(dir);
    fs::remove(original);
    auto miss = [&](const char* what, double value, const char* target) {
      std::printf("archive_cost: %d records: %s %.2f (target %s)\n", n, what, value, target);
      ok = false;
    };
    if (n >= 1000000 && search / f.read > 2) miss("the search takes plain reads of the file:", search / f.read, "at most 2");
    if (n >= 1000000 && remove / f.copy > 2) miss("the deletion takes durable copies:", remove / f.copy, "at most 2");
    if (n >= 1000000 && f.peak >= f.archive / 5)
      miss("the sort's peak memory over the archive's size:", f.peak / f.archive, "under 0.2");
    if (n >= 100000 && sort / f.copy >= 5) miss("the sort takes durable copies:", sort / f.copy, "under 5");
  }
  // How each figure grows from one size to the size ten times larger.
  bool header = false;
  for (const auto& [n, f] : all) {
    auto smaller = all.find(n / 10);
    if (n % 10 != 0 || smaller == all.end()) continue;
    if (!header) {
      std::printf("\ngrowth per x10: %9s %8s %8s %9s %9s %9s %8s\n", "records", "read", "copy", "search", "delete", "sort",
                  "sort MB");
      header = true;
    }
    const Figures& g = smaller->second;
    std::printf("                %9d %8.1f %8.1f %9.1f %9.1f %9.1f %8.1f\n", n, f.read / g.read, f.copy / g.copy,
                f.cost(f.search) / g.cost(g.search), f.cost(f.remove) / g.cost(g.remove), f.cost(f.sort) / g.cost(g.sort),
                f.peak / g.peak);
  }
  fs::remove_all(work);
  return ok ? 0 : 1;
}
