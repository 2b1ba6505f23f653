// Saving in a loop, killed with SIGKILL at random moments: every file is afterwards the old one or
// the new one, never torn. The same on a disk that is full.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "menu/hand_over.hpp"
#include "menu/state_file.hpp"
#include "pastuga/records.hpp"
#include "pc/machine/disk.hpp"
#include "pc/testing/headless_run.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "torvino/league/archive_file.hpp"

namespace {

namespace db = rastelo::dbase;

constexpr int kKills = 200;

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one kind of file is saved as: version k, and whether the folder holds a whole version.
struct Saver {
  const char* what;
  std::function<void(pc::Disk&, int k)> save;  // in the child, in a loop
  // "" when every file is a whole version, else what is wrong
  std::function<std::string(pc::Disk&)> check;
};

torvino::LeagueArchive leagueVersion(int k) {
  auto league = torvino::newLeague();
  league.teamCount = static_cast<uint8_t>(1 + k % 38);
  league.teams[0].setName("Versione " + std::to_string(k));
  league.currentMatchday = static_cast<uint8_t>(1 + k % 38);
  return league;
}

std::string recordOf(int k) {
  char text[32];
  std::snprintf(text, sizeof text, " R%07d", k);
  return text;
}

pastuga::Records scoresVersion(int k) {
  pastuga::Records r;
  for (size_t i = 0; i < 10; ++i) {
    r.recordNames[i] = "GIOCATORE";
    r.recordScores[i] = static_cast<float>(k * 10 + static_cast<int>(i));
  }
  return r;
}

std::string menuBatch(int k) { return "ECHO Ancora un attimo\r\nprogramma" + std::to_string(k % 10) + "\r\nquintara\r\n"; }

const Saver kSavers[] = {
    {"torvino's archive", [](pc::Disk& disk, int k) { torvino::saveArchive(disk, "Serie", 1, leagueVersion(k)); },
     [](pc::Disk& disk) -> std::string {
       std::string bytes = slurp(disk.root() / "Serie");
       if (bytes.size() != torvino::archiveFileSize) return std::to_string(bytes.size()) + " bytes";
       auto name = std::string(torvino::decodeArchive(bytes).league.teams[0].nameText());
       int k = std::atoi(name.substr(name.find(' ') + 1).c_str());
       return bytes == torvino::encodeArchive(1, leagueVersion(k)) ? "" : "not a version saved: " + name;
     }},
    {"rastelo's records",
     [](pc::Disk& disk, int k) {
       db::Kit kit(disk);
       int h = 0;
       if (kit.dbOpen(h, "SOCIETA", db::kFileTypeDbase3, db::kModeOpen) != db::errors::kOk) return;
       db::FileInfo info;
       kit.dbInfo(h, info);
       kit.dbWriteRecord(h, info.recordCount + 1, recordOf(static_cast<int>(info.recordCount) + 1));  // one more
       kit.dbWriteRecord(h, 1, recordOf(k % 2 ? 1 : -1));                                             // the first one changed
       kit.dbClose(h);
     },
     [](pc::Disk& disk) -> std::string {
       db::Kit kit(disk);
       int h = 0;
       if (int e = kit.dbOpen(h, "SOCIETA", db::kFileTypeDbase3, db::kModeOpen); e != db::errors::kOk) return db::dbErrorText(e);
       db::FileInfo info;
       kit.dbInfo(h, info);
       std::string problem;
       for (int r = 1; r <= info.recordCount && problem.empty(); ++r) {
         std::string record;
         if (kit.dbReadRecord(h, r, record) != db::errors::kOk) problem = "record " + std::to_string(r) + " unreadable";
         else if (record != recordOf(r) && !(r == 1 && record == recordOf(-1)))
           problem = "record " + std::to_string(r) + " is '" + record + "'";
       }
       kit.dbClose(h);
       // Opened once, the file is exact: what a kill left past the counted records is gone.
       std::string bytes = slurp(disk.root() / "SOCIETA.DBF");
       std::vector<uint8_t> raw(bytes.begin(), bytes.end());
       db::DbfHeader header;
       if (problem.empty() && !(db::parseFixedHeader(raw, raw.size(), header) && raw.size() == header.dataEnd() + 1 &&
                                raw.back() == db::DbfHeader::kEndOfFile))
         problem = std::to_string(raw.size()) + " bytes for " + std::to_string(header.recordCount) + " records";
       return problem;
     }},
    {"menu's files",
     [](pc::Disk& disk, int k) {
       disk.writeFile(menu::kBatchFileName, menuBatch(k));
       disk.writeFile(menu::kStateFileName, menu::formatStateFile({k % 2 == 0, 1 + k % 33}));
     },
     [](pc::Disk& disk) -> std::string {
       std::string ini = disk.readFile(menu::kStateFileName).bytes;
       auto state = menu::parseStateFile(ini);
       if (!state || ini != menu::formatStateFile(*state)) return "menu.ini is '" + ini + "'";
       std::string bat = disk.readFile(menu::kBatchFileName).bytes;
       for (int k = 0; k < 10; ++k)
         if (bat == menuBatch(k)) return "";
       return "program.bat is '" + bat + "'";
     }},
    {"pastuga's scores", [](pc::Disk& disk, int k) { pastuga::writeRecords(disk, scoresVersion(k)); },
     [](pc::Disk& disk) -> std::string {
       auto read = pastuga::readRecords(disk);
       if (!read.records) return read.problem;
       int k = static_cast<int>(read.records->recordScores[0]) / 10;
       return pastuga::recordFileText(*read.records) == pastuga::recordFileText(scoresVersion(k)) ? "" : "not a version saved";
     }},
};

void firstVersions(pc::Disk& disk) {
  db::Kit kit(disk);
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, "SOCIETA", db::kFileTypeDbase3, db::kModeCreate), db::errors::kOk);
  ASSERT_EQ(kit.dbDefineField(h, 1, "CODICE", 'C', 8, 0), db::errors::kOk);
  ASSERT_EQ(kit.dbCreate(h), db::errors::kOk);
  ASSERT_EQ(kit.dbWriteRecord(h, 1, recordOf(1)), db::errors::kOk);
  ASSERT_EQ(kit.dbClose(h), db::errors::kOk);
  for (const auto& s : kSavers) s.save(disk, 0);
}

// Kills a child saving in a loop, again and again, checking the files after each kill.
void killWhileSaving(const std::filesystem::path& folder, uint32_t seed) {
  std::mt19937 random(seed);
  for (const auto& saver : kSavers) {
    SCOPED_TRACE(std::string(saver.what) + ", seed " + std::to_string(seed));
    for (int kill = 0; kill < kKills; ++kill) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        pc::Disk disk(folder);
        for (int k = 1;; ++k) saver.save(disk, k);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
      ::kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      pc::Disk disk(folder);
      std::string problem = saver.check(disk);
      ASSERT_EQ(problem, "") << "after kill " << kill;
      // what a kill leaves besides the files is swept at the next start, and never listed
      for (const auto& name : disk.list()) ASSERT_FALSE(pc::Disk::isTemporaryName(name)) << name;
      disk.removeStaleTemporaries();
    }
  }
}

TEST(Crash, KilledWhileSavingEveryFileIsOldOrNew) {
  auto folder = pc::testing::freshDisk();
  pc::Disk disk(folder);
  firstVersions(disk);
  killWhileSaving(folder, std::random_device{}());
}

TEST(Crash, KilledWhileSavingOnAFullDiskEveryFileIsOld) {
  auto folder = pc::testing::freshDisk();
  if (geteuid() != 0 || ::mount("quintara-full", folder.c_str(), "tmpfs", 0, "size=128k") != 0)
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root and mount rights)";
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{folder};
  pc::Disk disk(folder);
  firstVersions(disk);
  // The rest of the room taken, a page at a time, until nothing more goes in.
  {
    std::ofstream filler(folder / ".filler", std::ios::binary);
    std::string page(4096, 'x');
    while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) {
    }
  }
  std::ofstream tail(folder / ".filler", std::ios::binary | std::ios::app);
  for (int i = 0; i < 4096 && tail.put('x') && tail.flush(); ++i) {
  }
  tail.close();
  // A save on the full disk fails and says so; the old file is still whole.
  EXPECT_NE(disk.writeFile(menu::kStateFileName, menu::formatStateFile({true, 7})), pc::DosError::None);
  killWhileSaving(folder, std::random_device{}());
}

}  // namespace
