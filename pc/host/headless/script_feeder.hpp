#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "pc/host/headless/key_script.hpp"

namespace pc {

class FrontendPort;

namespace headless {

// Plays a key script into the machine: each key when the buffer is empty and the program looks
// at the keyboard, a typed-ahead group at once, `wait:` holding the keys back for machine time,
// the switches as they come and the dumps through `dump`.
class ScriptFeeder {
 public:
  using Dump = std::function<void(FrontendPort&, const DumpStep&)>;
  ScriptFeeder(std::vector<ScriptStep> script, Dump dump) : script_(std::move(script)), dump_(std::move(dump)) {}

  // Delivers what is due while the buffer is empty.
  void advance(FrontendPort& port);
  bool done() const { return next_ >= script_.size() && pendingKeys_.empty(); }
  // Machine time until which keys are held back.
  double holdUntil() const { return holdUntil_; }
  // When the script was found used up (machine time), once it was.
  std::optional<double> endedAt() const { return endedAt_; }

 private:
  std::vector<ScriptStep> script_;
  Dump dump_;
  size_t next_ = 0;
  std::vector<Key> pendingKeys_;  // the rest of a "text" step, one key at a time
  size_t pendingAt_ = 0;
  double holdUntil_ = 0;
  std::optional<double> endedAt_;
};

}  // namespace headless
}  // namespace pc
