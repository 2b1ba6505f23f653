// What pastuga's demonstration costs the terminal front-end when it sends pictures: a terminal of
// the bench's own on a pseudo-terminal answers the front-end's questions as a sixel (or kitty
// protocol) terminal would and takes in what is sent; the CPU of the program's thread (the
// machine, the renderer, the scaling and the encoding) over the span, and the bytes sent.
//
// usage: terminal_pictures [SECONDS]   (default 30)
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "pastuga/game.hpp"
#include "pastuga/play.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/terminal/sixel_encoder.hpp"
#include "pc/host/terminal/terminal_host.hpp"
#include "pc/machine/machine.hpp"

namespace {

// Reads the clock of the calling thread alone, so the work of the reader thread in FakeTerminal
// stays out of the figure; both readings of a span must come from the same thread.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// 100 columns of 10 pixels by 37 rows of 20 make 1000 x 740 pixels, enough to hold that picture.
constexpr int kCols = 100, kRows = 37, kCellWidth = 10, kCellHeight = 20;  // a 960 x 720 picture

// The terminal: answers the questions, then counts the bytes.
struct FakeTerminal {
  int master = -1;
  bool kitty = false;
  // The reader thread adds to it while the program's thread reads it.
  std::atomic<long> bytes{0};
  std::atomic<bool> stop{false};
  std::thread reader;

  // `master` and `kitty` must be set before this call. The thread keeps using this object, so it
  // has to be joined before the object goes.
  void start() {
    reader = std::thread([this] {
      // A question can arrive split over two reads, so the bytes are gathered until the answer has
      // gone out.
      std::string seen;
      bool answered = false;
      char buf[65536];
      while (!stop) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        bytes += n;
        // Reading goes on after the answer: a pseudo-terminal that nobody empties fills up and
        // blocks the program's writes.
        if (answered) continue;
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find("\x1b[c") == std::string::npos) continue;
        // The cell size goes height first, ESC[6;20;10t. The device attributes come last; the 4
        // among them announces sixel, and the kitty variant leaves it out.
        std::string answer = (kitty ? "\x1b_Gi=31;OK\x1b\\" : "") + std::string("\x1b[6;") + std::to_string(kCellHeight) + ";" +
                             std::to_string(kCellWidth) + "t" + (kitty ? "\x1b[?62;22c" : "\x1b[?63;1;2;4;6;9;15;22c");
        if (write(master, answer.data(), answer.size()) < 0) break;
        answered = true;
      }
    });
  }
};

bool demonstration(bool kitty, double seconds) {
  const char* name = kitty ? "kitty" : "sixel";
  FakeTerminal term;
  term.kitty = kitty;
  int slave = -1;
  // The pixel sizes stay 0, so the cell size is known only from the reader's answer.
  winsize ws{kRows, kCols, 0, 0};
  if (openpty(&term.master, &slave, nullptr, nullptr, &ws) != 0) {
    std::printf("terminal, %s: no pseudo-terminal\n", name);
    return false;
  }
  int savedIn = dup(STDIN_FILENO), savedOut = dup(STDOUT_FILENO);
  // Text still buffered would otherwise come out on the pseudo-terminal after the switch.
  fflush(stdout);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  // Must run before the front-end opens, whose questions need someone to answer them.
  term.start();

  auto disk = std::filesystem::temp_directory_path() / "quintara-bench-terminal-pictures";
  std::filesystem::create_directories(disk);
  double wall = 0, cpu = 0;
  long sent = 0;
  int runs = 0, frames = 0;
  bool opened = false;
  {
    pc::Machine machine(pc::Profile{}, pc::Clock::real(), disk);
    pc::FrontendPort port(machine);
    std::string error;
    auto host = pc::terminal::TerminalHost::open(port, error, pc::terminal::GraphicsChoice::Auto,
                                                 [](std::string&) { return pc::terminal::makeSixelEncoder(); });
    opened = host && machine.video().graphicsAvailable();
    if (opened) {
      port.attach(host.get());
      pastuga::Game game(machine);
      game.g.setMode(4);
      game.images = pastuga::createImages(game.g);
      game.frameStarted = [&] { ++frames; };
      double start = machine.clock().elapsed(), cpuAtStart = threadCpuSeconds();
      // Leaves out what was sent while opening.
      long bytesAtStart = term.bytes;
      // The time is checked between runs only, so the span can exceed `seconds`; the rates
      // therefore divide by `wall`.
      while (machine.clock().elapsed() - start < seconds) {
        game.demoMode = 1;
        game.idlePasses = 1;
        pastuga::startGame(game);
        ++runs;
      }
      wall = machine.clock().elapsed() - start;
      cpu = threadCpuSeconds() - cpuAtStart;
      sent = term.bytes - bytesAtStart;
    }
  }
  // The flag is seen only after a read returns. Descriptors 0 and 1 also hold the slave end, so
  // they are restored before it is closed; only then can a blocked read end and the join return.
  term.stop = true;
  dup2(savedIn, STDIN_FILENO);
  dup2(savedOut, STDOUT_FILENO);
  close(slave);  // the reader sees the end
  term.reader.join();
  close(term.master);
  close(savedIn);
  close(savedOut);
  if (!opened) {
    std::printf("terminal, %s: the front-end did not take the terminal for a picture terminal\n", name);
    return false;
  }
  double percent = 100 * cpu / wall;
  // Only sixel has a limit: 3 s of CPU over 30 s is 10% and already fails, while kitty's figure is
  // just printed.
  bool ok = kitty || percent < 10;
  std::printf("terminal, %s, the demonstration in a %dx%d terminal of %dx%d-pixel cells: %d runs, %d frames over %.1f s\n", name,
              kCols, kRows, kCellWidth, kCellHeight, runs, frames, wall);
  std::printf("terminal, %s: CPU of the program's thread %.2f%% of a core%s; %.0f kbytes/s sent\n", name, percent,
              kitty ? ""
              : ok  ? " (target < 10%): ok"
                    : " (target < 10%): OVER",
              sent / wall / 1000);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 30;
  bool ok = demonstration(false, seconds);
  ok &= demonstration(true, seconds);
  return ok ? 0 : 1;
}
