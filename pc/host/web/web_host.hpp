#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pc/host/headless/script_feeder.hpp"
#include "pc/host/host.hpp"
#include "pc/host/render.hpp"

namespace pc::web {

// The browser front-end: the renderer's picture in the page's canvas, keys from the page's key
// events, the speaker through Web Audio. The program's waits yield to the browser's event loop
// (the build unwinds and rewinds the stack for them), woken early by the page's events.
class WebHost : public Host {
 public:
  // What the page asks of the disk beside the keys (bring a file in, restore one): a kind and its
  // argument, for whoever runs the disk.
  using Request = std::function<void(FrontendPort&, const std::string& kind, const std::string& argument)>;

  // `script`: keys typed as a key script types them, before the person's.
  WebHost(FrontendPort& port, std::vector<headless::ScriptStep> script, Request request);

  void pump(FrontendPort& port) override;
  void waitUntil(FrontendPort& port, std::optional<double> deadline) override;
  void sleepUntil(FrontendPort& port, double deadline) override;
  void programStarted(const std::string& name) override;
  void showNotice(FrontendPort& port, const std::string& text) override;

  // A change to the disk's files: a durable one goes to the browser's storage before the program
  // goes on, the others before the program next gives the browser its turn.
  void diskChanged(bool durable);
  // Writes what changed to the browser's storage now.
  void syncDisk();

 private:
  // Takes in the page's events (`eventsNow`, or when they are due), sounds, shows changes.
  void service(FrontendPort& port, bool eventsNow);
  void takeEvents(FrontendPort& port);
  void handle(FrontendPort& port, const std::string& event);
  void feedHeld(FrontendPort& port);
  void present(FrontendPort& port, bool force);
  void sound(FrontendPort& port);
  double nextWake(FrontendPort& port) const;
  // Gives the browser its turn until machine time `until` or the page's next event.
  void yieldUntil(FrontendPort& port, double until);
  bool blinkMatters(const FrontendPort& port) const;
  // Tells the page where the script is and which screen it shows, for tests and demonstrations.
  void reportState(FrontendPort& port);

  headless::ScriptFeeder script_;
  Request request_;
  std::deque<Key> held_;  // a paste, fed as the buffer makes room
  // The screen drawn at one moment of the blinking, and as the page's canvas takes it.
  struct Phase {
    ScreenRenderer renderer;
    Picture picture;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(static_cast<size_t>(Picture::kWidth) * Picture::kDisplayHeight * 4, 255);
  };
  // Brings `phase` up to date; the lines of the 4:3 picture that changed.
  std::pair<int, int> draw(Phase& phase, const Video& video, BlinkPhase blink, bool whole);

  Phase shown_;     // the blinking shown, as pictures have it
  Phase shownOff_;  // the blinking hidden, kept up to date while something blinks
  uint64_t shownVersion_ = 0;
  bool shownBlinks_ = false;
  bool everShown_ = false;
  double lastPresent_ = -1;
  double lastEventCheck_ = -1;
  mutable uint64_t blinkCheckedAt_ = UINT64_MAX;
  mutable bool blinkMatters_ = false;
  mutable std::pair<int, int> blinkRows_{0, -1};  // the first and last text rows that blink
  bool leftShift_ = false, rightShift_ = false;
  bool diskDirty_ = false;
  double gateShown_ = 0;
  bool reportedDone_ = false;
  uint64_t reportedVersion_ = UINT64_MAX;
};

}  // namespace pc::web
