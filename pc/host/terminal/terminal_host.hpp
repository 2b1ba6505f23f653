#pragma once
#include <termios.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pc/host/host.hpp"
#include "pc/host/terminal/picture_writer.hpp"
#include "pc/host/terminal/screen_writer.hpp"
#include "pc/host/terminal/terminal_keys.hpp"
#include "pc/host/terminal/terminal_probe.hpp"

namespace pc::terminal {

// The terminal front-end: the 80x25 text screen drawn with escape sequences (only what changed),
// keys decoded from the terminal's bytes; Ctrl+F11 and Ctrl+F12 flip the machine's switches, the
// terminal's title saying the new state. The terminal is put back as it was on exit, on Ctrl+C and
// on SIGTERM. Where the terminal shows pictures (sixel or the kitty protocol, asked of it at start
// unless `graphics` says which or off) the graphics modes are shown as pictures; elsewhere programs
// see an adapter without them.
class TerminalHost : public Host {
 public:
  // The sixel encoder, asked for only when the terminal is to get sixel pictures; null with `error`
  // set when it cannot be had.
  using SixelSource = std::function<std::unique_ptr<BandEncoder>(std::string& error)>;
  // Takes over the terminal on standard input and output; null with `error` set when they are not
  // a terminal, or when the sixel pictures it takes cannot be made.
  static std::unique_ptr<TerminalHost> open(FrontendPort& port, std::string& error, GraphicsChoice graphics,
                                            const SixelSource& sixel);
  ~TerminalHost() override;

  void pump(FrontendPort& port) override;
  void waitUntil(FrontendPort& port, std::optional<double> deadline) override;
  void sleepUntil(FrontendPort& port, double deadline) override;
  void showNotice(FrontendPort& port, const std::string& text) override { showState(port, text); }

 private:
  // How a service looks at the terminal: at most every few milliseconds (a polling program's pump),
  // at once (a wait woke on something), or not, a wait having just found it quiet.
  enum class Look { IfDue, Now, Quiet };
  // Takes in keys and signals and shows changes.
  void service(FrontendPort& port, Look look);
  TerminalHost();
  // Reads the terminal unless `quiet`; the keys held back, the escape timeout and ALT go on anyway.
  void readInput(FrontendPort& port, bool quiet);
  void deliver(FrontendPort& port, const std::vector<TerminalKey>& keys);
  // Hands held keys to the BIOS buffer while it has room.
  void feedHeld(FrontendPort& port);
  void checkSignals();
  void present(FrontendPort& port, bool force);
  // Sleeps until `until` (machine time), a byte or a signal; false when nothing came.
  bool waitFor(FrontendPort& port, double until);
  void send(const std::string& bytes);
  // The terminal's title says a switch's new state for a while; then the title it had is back.
  void showState(FrontendPort& port, const std::string& state);
  void titleBack();
  void readPixelSize(const ProbeAnswers* answers);
  double frameInterval(const Video& video) const;

  termios saved_{};
  ScreenWriter writer_;
  KeyDecoder decoder_;
  double lastByteAt_ = 0;
  double lastPresent_ = -1;
  double lastInputCheck_ = -1;
  uint64_t shownVersion_ = 0;
  bool tooSmall_ = false;
  int rows_ = 0, cols_ = 0;
  bool altFromKey_ = false;
  double altSince_ = 0;
  std::optional<double> titleBackAt_;
  std::unique_ptr<PictureWriter> pictures_;  // null: no graphics in this terminal
  int cellWidth_ = 0, cellHeight_ = 0;       // pixels
  // A paste comes in one read, faster than any typist: what the BIOS buffer cannot take yet waits here.
  std::deque<TerminalKey> held_;
  std::string typedDuringProbe_;  // machine time the switch's state goes from the title
};

}  // namespace pc::terminal
