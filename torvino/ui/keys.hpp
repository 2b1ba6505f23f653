#pragma once
#include <functional>

#include "pc/machine.hpp"

namespace torvino::ui {

// Key codes as torvino sees them: a plain key is its character, an extended one 1000 + scan code.
namespace key {
inline constexpr int kNone = 0, kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32;
inline constexpr int kF1 = 1059, kHome = 1071, kUp = 1072, kPgUp = 1073, kLeft = 1075, kRight = 1077, kEnd = 1079,
                     kDown = 1080, kPgDn = 1081, kIns = 1082, kDel = 1083;
inline constexpr int kAltI = 1023, kAltA = 1030, kAltS = 1031, kAltG = 1034, kAltC = 1046, kAltV = 1047;
}  // namespace key

enum class KeyWait { Wait, DiscardThenWait, NoWait };

// Reads keys and calls the screen's help when F1 arrives, unless help is suppressed.
class KeyReader {
 public:
  explicit KeyReader(pc::Machine& machine) : machine_(machine) {}

  int read(KeyWait mode = KeyWait::Wait);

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
  pc::Machine& machine_;
  std::function<void()> help_;
  bool suppressed_ = false;
};

}  // namespace torvino::ui
