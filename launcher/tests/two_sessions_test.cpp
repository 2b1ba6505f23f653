// Two real quintara processes on one disk folder: the second is refused and writes nothing, the
// first keeps every record it enters.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "launcher/disk_lock.hpp"
#include "pc/machine/disk.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"
#include "quintara_process.hpp"
#include "rastelo/dbase/dbase.hpp"

namespace {

namespace db = rastelo::dbase;
using pc::testing::fileBytes;

// Every host file of a folder and its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) files[e.path().filename().string()] = fileBytes(e.path());
  return files;
}

// rastelo's key script that enters `count` societies named PREFIX0000, PREFIX0001, ...
std::string societies(char prefix, int count) {
  std::string keys = "\"C\" Space Enter\n";
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%c%04d", prefix, i);
    keys += "\"" + std::string(name) + "\" Enter \"SPORT\" F2 \"I\" wait:3\n";
  }
  return keys + "F10 F10\n";
}

// The societies' names and codes as the archive holds them.
std::multimap<std::string, std::string> societiesIn(const std::filesystem::path& folder) {
  pc::Disk disk(folder);
  db::Kit kit(disk);
  int h = 0;
  std::multimap<std::string, std::string> found;
  if (kit.dbOpen(h, "SOCIETA.SPR", db::kFileTypeDbase3, db::kModeOpen) != db::errors::kOk) return found;
  db::FileInfo info;
  kit.dbInfo(h, info);
  for (int r = 1; r <= info.recordCount; ++r) {
    std::string record, name, code;
    kit.dbReadRecord(h, r, record);
    kit.dbGetField(h, 0, "SOCIETA", name, record);
    kit.dbGetField(h, 0, "CODICE", code, record);
    found.emplace(name.substr(0, name.find(' ')), code);
  }
  kit.dbClose(h);
  return found;
}

TEST(TwoSessions, TheSecondOnAFolderIsRefusedAndTheFirstKeepsEveryRecord) {
  auto folder = pc::testing::freshDisk() / "disk";
  auto work = pc::testing::freshDisk();
  std::ofstream(work / "keysB") << societies('B', 10);
  const std::string disk = "--disk=" + folder.string();

  // The first session takes its key script from a pipe: it holds the folder until it is given one.
  auto first = quintara_test::start(QUINTARA, {"run", "rastelo", "--frontend=headless", disk, "--keys=-"}, work / "errA", true);
  ASSERT_GT(first.pid, 0);
  const std::string holder = std::to_string(first.pid) + "\n";
  for (int i = 0; i < 2000 && fileBytes(folder / launcher::kLockFile) != holder; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(fileBytes(folder / launcher::kLockFile), holder);
  const auto before = snapshot(folder);

  const std::string refused =
      "quintara: another quintara (process " + std::to_string(first.pid) + ") is using the disk folder " + folder.string() + "\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
  } cases[] = {
      {"a run",
       {"run", "rastelo", "--frontend=headless", disk, "--keys=" + (work / "keysB").string(),
        "--screen=" + (work / "screenB").string(), "--printer=" + (work / "printerB").string()}},
      {"the whole disk", {"--frontend=headless", disk, "--keys=" + (work / "keysB").string()}},
      {"restore", {"restore", "--force", disk}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto second = quintara_test::start(QUINTARA, c.args, work / "errB");
    EXPECT_EQ(second.wait(), 2);
    EXPECT_EQ(fileBytes(work / "errB"), refused);
    EXPECT_EQ(snapshot(folder), before);
  }
  EXPECT_FALSE(std::filesystem::exists(work / "screenB"));
  EXPECT_FALSE(std::filesystem::exists(work / "printerB"));

  first.type(societies('A', 10));
  EXPECT_EQ(first.wait(), 0);
  EXPECT_EQ(fileBytes(work / "errA"), "");
  auto entered = societiesIn(folder);
  ASSERT_EQ(entered.size(), 10u);
  std::set<std::string> codes;
  for (int i = 0; i < 10; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "A%04d", i);
    ASSERT_EQ(entered.count(name), 1u) << name;
    codes.insert(entered.find(name)->second);
  }
  EXPECT_EQ(codes.size(), 10u);  // each society its own code
}

}  // namespace
