#include "pc/host/terminal/terminal_host.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>

#include "pc/host/frontend_port.hpp"
#include "pc/host/messages.hpp"
#include "pc/host/terminal/kitty_encoder.hpp"
#include "pc/machine/grid.hpp"

namespace pc::terminal {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kPictureFrame = 1.0 / 30;  // pictures cost the terminal far more than text
constexpr int kProbeTimeoutMs = 500;        // a round trip over a slow link
// When the terminal gives no pixel sizes but was told to show pictures.
constexpr int kGuessedCellWidth = 10, kGuessedCellHeight = 20;
constexpr double kInputCheck = 0.010;
constexpr double kAltShown = 0.1;   // how long ALT stays in the shift state after an Alt+key
constexpr size_t kHeldKeys = 4096;  // a paste larger than this is cut

// Signals reach the wait loop through a pipe; a handler can do nothing else safely.
int signalPipe[2] = {-1, -1};
volatile sig_atomic_t endingSignal = 0;
volatile sig_atomic_t resized = 0;
struct sigaction savedActions[5];
constexpr int kSignals[5] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH};

void onSignal(int sig) {
  int saved = errno;
  if (sig == SIGWINCH) {
    resized = 1;
  } else {
    endingSignal = sig;
  }
  char b = 1;
  if (signalPipe[1] >= 0 && write(signalPipe[1], &b, 1) < 0) {
  }
  errno = saved;
}

}  // namespace

TerminalHost::TerminalHost() : writer_(colourDepthFromEnvironment()) {}

std::unique_ptr<TerminalHost> TerminalHost::open(FrontendPort& port, std::string& error, GraphicsChoice graphics,
                                                 const SixelSource& sixel) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = tr("the terminal front-end needs a terminal on standard input and output");
    return nullptr;
  }
  std::unique_ptr<TerminalHost> host(new TerminalHost);
  if (tcgetattr(STDIN_FILENO, &host->saved_) != 0 || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = tr("cannot take over the terminal");
    return nullptr;
  }
  endingSignal = 0;
  resized = 1;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < 5; ++i) sigaction(kSignals[i], &action, &savedActions[i]);
  termios raw = host->saved_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  host->send("\x1b[?1049h\x1b[?25l\x1b[2J");
  PictureProtocol protocol = PictureProtocol::None;
  ProbeAnswers answers;
  if (graphics != GraphicsChoice::Off) {
    answers =
        probeTerminal(STDIN_FILENO, STDOUT_FILENO, kProbeTimeoutMs, graphics == GraphicsChoice::Kitty || !insideMultiplexer());
    protocol = chooseProtocol(graphics, answers);
    host->typedDuringProbe_ = answers.other;
  }
  if (protocol != PictureProtocol::None) {
    std::unique_ptr<BandEncoder> encoder = protocol == PictureProtocol::Kitty ? makeKittyEncoder() : sixel(error);
    if (!encoder) return nullptr;  // the terminal is given back as it was
    host->pictures_ = std::make_unique<PictureWriter>(std::move(encoder));
    host->readPixelSize(&answers);
  }
  port.setGraphicsAvailable(protocol != PictureProtocol::None);
  host->present(port, true);
  return host;
}

TerminalHost::~TerminalHost() {
  titleBack();
  send("\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1049l");
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  for (size_t i = 0; i < 5; ++i) sigaction(kSignals[i], &savedActions[i], nullptr);
  for (int& fd : signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void TerminalHost::send(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void TerminalHost::checkSignals() {
  char drain[64];
  while (read(signalPipe[0], drain, sizeof drain) > 0) {
  }
  if (endingSignal) throw SessionEnd{128 + endingSignal, tr("ended by a signal")};
}

void TerminalHost::showState(FrontendPort& port, const std::string& state) {
  // The title the terminal had is kept on its stack; one that has none shows "Quintara" after.
  if (!titleBackAt_) send("\x1b[22;2t");
  send("\x1b]2;Quintara: " + state + "\x07");
  titleBackAt_ = port.now() + kSwitchStateShown;
}

void TerminalHost::titleBack() {
  if (!titleBackAt_) return;
  send("\x1b]2;Quintara\x07\x1b[23;2t");
  titleBackAt_.reset();
}

void TerminalHost::deliver(FrontendPort& port, const std::vector<TerminalKey>& keys) {
  for (const TerminalKey& k : keys)
    if (held_.size() < kHeldKeys) held_.push_back(k);
  feedHeld(port);
  if (decoder_.interrupted()) throw SessionEnd{130, tr("interrupted")};
}

void TerminalHost::feedHeld(FrontendPort& port) {
  while (!held_.empty()) {
    TerminalKey k = held_.front();
    if (!k.flip && port.keyBufferFull()) return;
    held_.pop_front();
    if (k.flip) {
      showState(port, flipSwitch(port, *k.flip));
      continue;
    }
    if (k.alt) {
      port.setAlt(true);
      altFromKey_ = true;
      altSince_ = port.now();
    } else if (altFromKey_) {
      port.setAlt(false);  // a key typed without ALT: it was let go
      altFromKey_ = false;
    }
    port.pushKey(k.key);
  }
}

void TerminalHost::readPixelSize(const ProbeAnswers* answers) {
  winsize ws{};
  bool known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0;
  if (answers && answers->cellWidth > 0 && answers->cellHeight > 0) {
    cellWidth_ = answers->cellWidth, cellHeight_ = answers->cellHeight;
  } else if (answers && answers->areaWidth > 0 && answers->areaHeight > 0 && known) {
    cellWidth_ = answers->areaWidth / ws.ws_col, cellHeight_ = answers->areaHeight / ws.ws_row;
  } else if (known && ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
    cellWidth_ = ws.ws_xpixel / ws.ws_col, cellHeight_ = ws.ws_ypixel / ws.ws_row;
  }
  if (cellWidth_ <= 0 || cellHeight_ <= 0) cellWidth_ = kGuessedCellWidth, cellHeight_ = kGuessedCellHeight;
}

double TerminalHost::frameInterval(const Video& video) const { return pictures_ && video.isGraphics() ? kPictureFrame : kFrame; }

void TerminalHost::readInput(FrontendPort& port, bool quiet) {
  char buf[256];
  double now = port.now();
  feedHeld(port);
  if (!typedDuringProbe_.empty()) {
    std::string typed = std::move(typedDuringProbe_);
    typedDuringProbe_.clear();
    lastByteAt_ = now;
    deliver(port, decoder_.feed(typed));
  }
  // A terminal gone without a hang-up signal (its server killed, no controlling terminal) reads
  // as a hang-up, an error or an end of input for ever: the session ends as on SIGHUP.
  pollfd in{STDIN_FILENO, POLLIN, 0};
  bool readable = !quiet && poll(&in, 1, 0) > 0;
  if (readable && (in.revents & (POLLHUP | POLLERR | POLLNVAL))) throw SessionEnd{128 + SIGHUP, tr("the terminal went away")};
  for (bool first = true; !quiet; first = false) {
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if ((n < 0 && errno == EIO) || (n == 0 && first && readable)) throw SessionEnd{128 + SIGHUP, tr("the terminal went away")};
    if (n <= 0) break;
    lastByteAt_ = now;
    deliver(port, decoder_.feed(std::string_view(buf, static_cast<size_t>(n))));
  }
  if (decoder_.pending() && now - lastByteAt_ >= KeyDecoder::kEscapeTimeoutMs / 1000.0) deliver(port, decoder_.flush());
  // The terminal sends no ALT release: it shows a little after the key, until the key is taken.
  if (altFromKey_ && port.keyBufferEmpty() && now - altSince_ >= kAltShown) {
    port.setAlt(false);
    altFromKey_ = false;
  }
}

void TerminalHost::present(FrontendPort& port, bool force) {
  if (resized) {
    resized = 0;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0) rows_ = ws.ws_row, cols_ = ws.ws_col;
    force = true;
    writer_.invalidate();
    if (pictures_) {
      // A resized terminal may have moved or dropped the picture: all of it again.
      readPixelSize(nullptr);
      send(pictures_->leave());
    }
  }
  const Video& video = port.screen();
  if (!force && video.version() == shownVersion_) return;
  double now = port.now();
  if (!force && now - lastPresent_ < frameInterval(video)) return;
  lastPresent_ = now;
  shownVersion_ = video.version();
  if (pictures_ && video.isGraphics()) {
    send(pictures_->update(video, {cols_, rows_, cellWidth_, cellHeight_}));
    writer_.invalidate();
    tooSmall_ = false;
    return;
  }
  if (pictures_ && pictures_->shown()) send(pictures_->leave());
  bool small = rows_ < Video::kRows || cols_ < video.columns();
  if (small) {
    if (!tooSmall_ || force) {
      std::string message = tr("The terminal is too small: it needs {1} columns and 25 rows (now {2}x{3}).",
                               {std::to_string(video.columns()), std::to_string(cols_), std::to_string(rows_)});
      send("\x1b[0m\x1b[2J\x1b[H\x1b[?25l" + message.substr(0, gridSize(std::max(cols_, 1), std::max(rows_, 1))));
    }
    tooSmall_ = true;
    writer_.invalidate();
    return;
  }
  tooSmall_ = false;
  int top = (rows_ - Video::kRows) / 2, left = (cols_ - video.columns()) / 2;
  send(writer_.update(video, top, left));
}

void TerminalHost::pump(FrontendPort& port) { service(port, Look::IfDue); }

void TerminalHost::service(FrontendPort& port, Look look) {
  // A polling program pumps thousands of times a second: the terminal is read every 10 ms.
  double time = port.now();
  if (look == Look::IfDue && time - lastInputCheck_ < kInputCheck) {
    present(port, false);
    return;
  }
  lastInputCheck_ = time;
  // A wait that ended with nothing on the terminal nor on the signal pipe has looked already: a
  // program polling while it waits wakes several times a second, and reading again would only cost.
  const bool quiet = look == Look::Quiet;
  if (!quiet) checkSignals();
  readInput(port, quiet);
  if (titleBackAt_ && time >= *titleBackAt_) titleBack();
  port.takeSounds();
  present(port, false);
}

bool TerminalHost::waitFor(FrontendPort& port, double until) {
  double now = port.now();
  double wake = until;
  if (!typedDuringProbe_.empty()) wake = now;
  if (decoder_.pending()) wake = std::min(wake, lastByteAt_ + KeyDecoder::kEscapeTimeoutMs / 1000.0);
  if (!held_.empty() && !port.keyBufferFull()) wake = now;
  if (port.screen().version() != shownVersion_) wake = std::min(wake, lastPresent_ + frameInterval(port.screen()));
  if (altFromKey_) wake = std::min(wake, altSince_ + kAltShown);
  if (titleBackAt_) wake = std::min(wake, *titleBackAt_);
  double left = wake - now;
  int ms = left <= 0 ? 0 : static_cast<int>(std::min(std::ceil(left * 1000), 3600e3));
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
  return poll(fds, 2, ms) != 0;  // a signal's interruption too
}

// Bytes already on the terminal wake the wait at once: the service before it reads only when due.
void TerminalHost::waitUntil(FrontendPort& port, std::optional<double> deadline) {
  service(port, Look::IfDue);
  while (port.keyBufferEmpty()) {
    double now = port.now();
    if (deadline && now >= *deadline) return;
    bool woken = waitFor(port, deadline.value_or(now + 3600));
    service(port, woken ? Look::Now : Look::Quiet);
  }
}

void TerminalHost::sleepUntil(FrontendPort& port, double deadline) {
  service(port, Look::IfDue);
  while (port.now() < deadline) {
    bool woken = waitFor(port, deadline);
    service(port, woken ? Look::Now : Look::Quiet);
  }
}

}  // namespace pc::terminal
