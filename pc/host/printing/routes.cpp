/*
 * Decides where a finished print job goes and takes it there. A route's text is parsed into a
 * choice, the choice becomes a route object, and that object first checks its destination in begin
 * and then delivers the whole job in finish. The folder route saves numbered PDF files without
 * replacing existing ones; the lp route feeds the PDF to the lp program and waits for its verdict.
 * Problems come back as messages for the person, not as exceptions raised here.
 */
#include "pc/host/printing/routes.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "pc/host/messages.hpp"
#include "pc/machine/host_file.hpp"
#include "pc/machine/strings.hpp"

extern char** environ;

namespace pc::printing {
namespace {

// An empty name passes and stands for the default printer: LpRoute then leaves out the -d option.
bool validQueue(std::string_view queue) {
  // What the print service allows in a destination name (and an instance after one '/').
  for (char c : queue)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F || c == '#' || c == '\\' || c == '\'' || c == '"' || c == ',')
      return false;
  return queue.empty() || queue.front() != '-';
}

// The number in "stampaNNNN.pdf", any case, or 0.
int jobNumber(const std::string& name) {
  std::string n = lower(name);
  // Eleven characters are the least that fit: "stampa", one digit and ".pdf".
  if (n.size() < 11 || n.compare(0, 6, "stampa") != 0 || n.compare(n.size() - 4, 4, ".pdf") != 0) return 0;
  std::string digits = n.substr(6, n.size() - 10);
  // Eight digits at most keep the value within an int, so stoi cannot overflow. "stampa0012.pdf"
  // gives "0012" and so 12.
  if (digits.empty() || digits.size() > 8 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(digits);
}

std::string numbered(int n) {
  char name[32];
  // Four digits are a minimum width: 7 gives stampa0007.pdf, 12345 gives stampa12345.pdf.
  std::snprintf(name, sizeof name, "stampa%04d.pdf", n);
  return name;
}

// Moves `from` to `to` unless `to` exists; false with errno EEXIST when it does.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two errors mean the call or its flag is not supported; others, EEXIST among them, go to
  // the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link does not replace either.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// The program on the PATH, as execvp would find it; empty when there is none.
std::filesystem::path onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (true) {
    size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    if (!dir.empty() && dir.front() == '/') {  // not the current folder, which the disk may be
      std::filesystem::path candidate = std::filesystem::path(dir) / program;
      struct stat st {};
      // Folders can carry execute permission too, so the regular file test is needed besides
      // access.
      if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string_view::npos) return {};
    dirs.remove_prefix(colon + 1);
  }
}

// The rewind is needed because the child wrote through a duplicated descriptor, which shares its
// position with this one. A line longer than 511 bytes is cut.
std::string firstLine(FILE* file) {
  std::rewind(file);
  char line[512] = {};
  if (!std::fgets(line, sizeof line, file)) return {};
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// unique_ptr does not call its deleter on null, so a failed tmpfile needs no special case. Closing
// a temporary file also removes it.
struct FileClose {
  void operator()(FILE* f) const { std::fclose(f); }
};
using TempFile = std::unique_ptr<FILE, FileClose>;

}  // namespace

// A kind counts alone or followed by a colon: "pdf" has an empty target, "pdf:/tmp/out" has
// "/tmp/out", while "pdfs" is taken as a raw file of that name. A bad queue name is the one thing
// refused.
std::optional<RouteChoice> parseRoute(std::string_view text) {
  auto prefixed = [&](std::string_view kind) {
    return text == kind || (text.size() > kind.size() && text.substr(0, kind.size()) == kind && text[kind.size()] == ':');
  };
  auto target = [&](std::string_view kind) { return std::string(text.size() > kind.size() ? text.substr(kind.size() + 1) : ""); };
  if (prefixed("pdf")) return RouteChoice{RouteChoice::Kind::Pdf, target("pdf")};
  if (prefixed("raw")) return RouteChoice{RouteChoice::Kind::Raw, target("raw")};
  if (prefixed("lp")) {
    std::string queue = target("lp");
    if (!validQueue(queue)) return std::nullopt;
    return RouteChoice{RouteChoice::Kind::Lp, queue};
  }
  return RouteChoice{RouteChoice::Kind::Raw, std::string(text)};
}

// An empty target falls back to the PDF folder, the default printer, or stampante.prn in the disk
// folder.
std::unique_ptr<PrintRoute> makeRoute(const RouteChoice& choice, PaperSize paper, const std::filesystem::path& diskFolder,
                                      const std::filesystem::path& pdfFolder, PdfMaker pdf) {
  switch (choice.kind) {
    case RouteChoice::Kind::Pdf:
      return std::make_unique<PdfFolderRoute>(choice.target.empty() ? pdfFolder : std::filesystem::path(choice.target), paper,
                                              std::move(pdf));
    case RouteChoice::Kind::Lp: return std::make_unique<LpRoute>(choice.target, paper, std::move(pdf));
    case RouteChoice::Kind::Raw: break;
  }
  return std::make_unique<RawFileRoute>(choice.target.empty() ? diskFolder / "stampante.prn"
                                                              : std::filesystem::path(choice.target));
}

std::string PdfFolderRoute::begin() {
  std::error_code ec;
  // The folder is made with the first job that needs it.
  if (!std::filesystem::exists(folder_, ec)) std::filesystem::create_directories(folder_, ec);
  // The errors of the calls above are not looked at; this test decides, so a folder that another
  // process made meanwhile is fine.
  if (!std::filesystem::is_directory(folder_, ec) || ::access(folder_.c_str(), W_OK) != 0)
    return tr("cannot write print files into {1}", {folder_.string()});
  return {};
}

PrintReport PdfFolderRoute::finish(std::string_view job) {
  std::string error;
  std::string pdf = pdf_(job, paper_, error);
  // No document and no error means the job put nothing on paper, which is not reported as a
  // failure.
  if (pdf.empty()) return {!error.empty(), error, {}};
  // Written whole under a name of its own, then named: a reader never sees half a document.
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    // The temporary file lies in the target folder so that the final rename stays within one file
    // system. Its leading dot also keeps jobNumber from counting it.
    temp = folder_ / (".stampa-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp");
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Just a name already taken is worth another attempt; other errors would repeat.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return {true, tr("cannot write print files into {1}", {folder_.string()}) + ": " + std::strerror(errno), {}};
  // The data is synced before the file gets its final name, so the name does not appear ahead of
  // the contents.
  bool written = writeAll(fd, pdf) && ::fsync(fd) == 0;
  // Kept now because close and unlink may change errno before the message is built.
  int writeErrno = written ? 0 : errno;
  if (::close(fd) != 0 && written) {
    written = false;
    writeErrno = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return {true, tr("cannot write a print file into {1}", {folder_.string()}) + ": " + std::strerror(writeErrno), {}};
  }
  int number = 0;
  std::error_code ec;
  // Numbering goes on from the highest number found and leaves gaps alone: with 0001 and 0003
  // present, the next is 0004.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    number = std::max(number, jobNumber(entry.path().filename().string()));
  for (int tries = 0; tries < 1000; ++tries) {
    std::string name = numbered(++number);
    if (renameNoReplace(temp, folder_ / name)) return {false, tr("{1} saved", {name}), folder_ / name};
    // EEXIST means the number was taken after the folder was read, so the next one is tried.
    if (errno != EEXIST) break;
  }
  int renameErrno = errno;
  ::unlink(temp.c_str());
  return {true, tr("cannot name a print file in {1}", {folder_.string()}) + ": " + std::strerror(renameErrno), {}};
}

std::string LpRoute::begin() {
  if (onPath("lp").empty()) return tr("lp not found: printing to the system's printers needs CUPS's lp (Debian's cups-client)");
  return {};
}

// Makes the PDF, puts it in a temporary file as lp's standard input, and waits for lp with a time
// limit. Output goes to /dev/null and error text to a second temporary file; with files instead of
// pipes, neither side can block on the other.
PrintReport LpRoute::finish(std::string_view job) {
  std::string error;
  std::string pdf = pdf_(job, paper_, error);
  if (pdf.empty()) return {!error.empty(), error, {}};
  // Looked up again because lp may have gone since begin.
  std::filesystem::path lp = onPath("lp");
  if (lp.empty()) return {true, tr("lp not found: the print job is lost"), {}};
  TempFile input(std::tmpfile()), errors(std::tmpfile());
  // The flush matters because the child reads the descriptor and would miss bytes still in the
  // stdio buffer.
  if (!input || !errors || std::fwrite(pdf.data(), 1, pdf.size(), input.get()) != pdf.size() || std::fflush(input.get()) != 0)
    return {true, tr("cannot hand the print job to lp: no room for a temporary file"), {}};
  // The child shares this file position; without the rewind it would start at the end and read
  // nothing.
  std::rewind(input.get());

  std::vector<std::string> args = {"lp", "-t", "quintara"};
  if (!queue_.empty()) args.push_back("-d" + queue_);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(input.get()), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fileno(errors.get()), STDERR_FILENO);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, lp.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself instead of setting errno.
  if (spawned != 0) return {true, tr("cannot run {1}", {lp.string()}) + ": " + std::strerror(spawned), {}};

  int status = 0;
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
  while (true) {
    // Polled without blocking so that the time limit can be checked between looks.
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return {true, tr("lp was lost") + ": " + std::strerror(errno), {}};
    // The deadline is tested after waitpid, so an lp that has just finished still counts. The
    // second waitpid collects the killed child, which would otherwise stay a zombie.
    if (std::chrono::steady_clock::now() > giveUp) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return {true, tr("lp did not take the print job within 30 seconds"), {}};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
    return {false, queue_.empty() ? tr("print job sent") : tr("print job sent to {1}", {queue_}), {}};
  // The first line lp wrote to its error output is added to the message as the reason, when there
  // is one.
  std::string said = firstLine(errors.get());
  std::string how = WIFEXITED(status) ? tr("exit status {1}", {std::to_string(WEXITSTATUS(status))})
                                      : tr("killed by signal {1}", {std::to_string(WTERMSIG(status))});
  return {true, tr("lp refused the print job ({1})", {how}) + (said.empty() ? "" : ": " + said), {}};
}

}  // namespace pc::printing
