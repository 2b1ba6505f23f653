/*
 * Checks that the writers of host files treat what they find at a path by its kind. A regular file
 * is replaced or appended to, a FIFO or character device is written as it stands, and folders,
 * sockets and paths in missing folders are refused with a message. The table of writers sends
 * text, printer output and a picture through the same checks, and the folder is then listed to
 * show that nothing was left behind. An empty string means success throughout.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "pc/host/png/png_picture.hpp"
#include "pc/machine/host_file.hpp"
#include "pc/machine/printer.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

namespace fs = std::filesystem;

// lstat looks at the name itself, so a link is reported as a link and not as the file it leads to.
// A missing name gives 0, which is none of the kinds compared here.
mode_t kindOf(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Every writer of host files, each writing `bytes` to the file; empty or the problem.
struct Writer {
  const char* what;
  std::function<std::string(const fs::path&)> write;
};
const std::string kText = "riga\r\n";
const Writer kWriters[] = {
    {"a dump", [](const fs::path& f) { return pc::writeHostFile(f, kText); }},
    {"an append", [](const fs::path& f) { return pc::appendHostFile(f, kText); }},
    {"the raw printer route", [](const fs::path& f) { return pc::RawFileRoute(f).take(kText); }},
    {"a picture",
     [](const fs::path& f) {
       // The picture writer reports through this string, which stays empty on success and so fits
       // the table's convention.
       std::string error;
       pc::writePng(pc::Picture{}, f, &error);
       return error;
     }},
};

// Bare names, sorted because a directory iterator gives them in no fixed order.
std::vector<fs::path> filesIn(const fs::path& dir) {
  std::vector<fs::path> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HostFile, ARegularFileIsReplacedWholeAndKeepsItsModeAndItsLink) {
  auto dir = pc::testing::freshDisk();
  std::ofstream(dir / "screen.txt") << "vecchio";
  // Owner-only rights differ from what a new file usually gets, so a replacement that did not
  // carry the mode over would show.
  fs::permissions(dir / "screen.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("screen.txt", dir / "link.txt");
  EXPECT_EQ(pc::writeHostFile(dir / "link.txt", "nuovo"), "");
  EXPECT_EQ(pc::testing::fileBytes(dir / "screen.txt"), "nuovo");
  EXPECT_EQ(kindOf(dir / "link.txt"), S_IFLNK) << "the link still names the file";
  EXPECT_EQ(fs::status(dir / "screen.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // A new name and a link to nothing yet are made; an append adds in place.
  fs::create_symlink("later.txt", dir / "dangling.txt");
  EXPECT_EQ(pc::writeHostFile(dir / "new.txt", "a"), "");
  // The link leads to a name that does not exist yet; the write creates later.txt and leaves the
  // link in place.
  EXPECT_EQ(pc::writeHostFile(dir / "dangling.txt", "b"), "");
  EXPECT_EQ(pc::appendHostFile(dir / "new.txt", "c"), "");
  EXPECT_EQ(pc::testing::fileBytes(dir / "new.txt"), "ac");
  EXPECT_EQ(pc::testing::fileBytes(dir / "later.txt"), "b");
  EXPECT_EQ(kindOf(dir / "dangling.txt"), S_IFLNK);
  EXPECT_EQ(filesIn(dir), (std::vector<fs::path>{"dangling.txt", "later.txt", "link.txt", "new.txt", "screen.txt"}))
      << "no temporary left";
}

TEST(HostFile, AFifoIsWrittenAsItIsAndStaysAFifo) {
  for (const auto& writer : kWriters) {
    SCOPED_TRACE(writer.what);
    auto fifo = pc::testing::freshDisk() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nothing opens the FIFO to check it: that would block, or end the reader's stream.
    EXPECT_EQ(pc::hostFileProblem(fifo, pc::HostWrite::Replace), "");
    // The reader has to be there first, because opening a FIFO for writing waits for one.
    // O_NONBLOCK lets this open return although there is no writer yet.
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(writer.write(fifo), "");
    char got[70000];
    // Writer and reader share one thread, so the output has to fit in the pipe's buffer, where it
    // waits for this read. Just the presence of bytes is checked, as the picture's differ from the
    // text.
    ssize_t n = ::read(reader, got, sizeof got);
    ::close(reader);
    EXPECT_GT(n, 0) << "the bytes came through the FIFO";
    EXPECT_EQ(kindOf(fifo), S_IFIFO) << "still the FIFO";
  }
}

TEST(HostFile, ACharacterDeviceIsWrittenAsItIsAndStaysADevice) {
  auto dir = pc::testing::freshDisk();
  // On Linux these numbers are the null device, which swallows what is written, and the full
  // device, which fails every write for lack of space.
  if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod((dir / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "device nodes cannot be made here (needs root, and a file system that allows them)";
  for (const auto& writer : kWriters) {
    SCOPED_TRACE(writer.what);
    EXPECT_EQ(writer.write(dir / "null"), "");
    std::string problem = writer.write(dir / "full");
    EXPECT_NE(problem, "") << "a full device is a failure, said";
    EXPECT_EQ(kindOf(dir / "null"), S_IFCHR);
    EXPECT_EQ(kindOf(dir / "full"), S_IFCHR);
  }
  EXPECT_EQ(filesIn(dir), (std::vector<fs::path>{"full", "null"})) << "no temporary beside them";
}

TEST(HostFile, FoldersSocketsAndMissingFoldersAreRefusedUntouched) {
  auto dir = pc::testing::freshDisk();
  fs::create_directory(dir / "folder");
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = (dir / "socket").string();
  // The address starts zeroed and the path must be strictly shorter than the field, so the copied
  // path ends in a zero byte.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  // Binding is what creates the socket's entry in the folder.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const fs::path& target : {dir / "folder", dir / "socket", dir / "missing" / "file"}) {
    SCOPED_TRACE(target.string());
    for (auto how : {pc::HostWrite::Replace, pc::HostWrite::Append})
      EXPECT_NE(pc::hostFileProblem(target, how).find("cannot write " + target.string() + ": "), std::string::npos);
    // Every writer has to refuse by itself, not just the separate check above.
    for (const auto& writer : kWriters) EXPECT_NE(writer.write(target), "") << writer.what;
  }
  ::close(sock);
  EXPECT_EQ(kindOf(dir / "folder"), S_IFDIR);
  // Closing a socket does not remove its name, so the entry is still there to be checked.
  EXPECT_EQ(kindOf(dir / "socket"), S_IFSOCK);
  EXPECT_EQ(filesIn(dir), (std::vector<fs::path>{"folder", "socket"}));
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  // The check of a name not there yet makes nothing.
  EXPECT_EQ(pc::hostFileProblem(dir / "later.txt", pc::HostWrite::Replace), "");
  EXPECT_FALSE(fs::exists(dir / "later.txt"));
}

}  // namespace
