#pragma once
#include <functional>
#include <optional>

#include "pc/machine/machine.hpp"

namespace torvino::ui {

enum class KeyWait { Wait, DiscardThenWait };

// Reads keys and calls the screen's help when F1 arrives, unless help is suppressed.
class KeyReader {
 public:
  explicit KeyReader(pc::Machine& machine) : machine_(machine) {}

  pc::Key read(KeyWait mode = KeyWait::Wait);
  // The key typed, if there is one, without waiting.
  std::optional<pc::Key> poll();

  void setHelp(std::function<void()> hook) { help_ = std::move(hook); }
  bool helpSuppressed() const { return suppressed_; }

  // Keeps F1 quiet while a help window or a prompt is open; nests.
  class Suppress {
   public:
    explicit Suppress(KeyReader& keys) : keys_(keys), was_(keys.suppressed_) { keys.suppressed_ = true; }
    ~Suppress() { keys_.suppressed_ = was_; }
    Suppress(const Suppress&) = delete;
    Suppress& operator=(const Suppress&) = delete;

   private:
    KeyReader& keys_;
    bool was_;
  };

 private:
  // Runs the help for F1 and gives the key back.
  pc::Key arrived(pc::Key key);

  pc::Machine& machine_;
  std::function<void()> help_;
  bool suppressed_ = false;
};

}  // namespace torvino::ui
