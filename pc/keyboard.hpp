#pragma once
#include <cstdint>
#include <deque>
#include <optional>

namespace pc {

// A key as the BIOS gives it: a character, or 0 and the scan code for an extended key.
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool extended() const { return ch == 0; }
  bool operator==(const Key&) const = default;
};

namespace keys {
inline constexpr uint8_t kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kHome = 71, kEnd = 79, kPgUp = 73,
                         kPgDn = 81, kIns = 82, kDel = 83, kF1 = 59, kF10 = 68, kAltF10 = 113, kCtrlEnd = 117,
                         kCtrlHome = 119, kShiftTab = 15;
inline constexpr uint8_t kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;
}  // namespace keys

// The BIOS keyboard buffer (15 keys) and the shift-state byte. Waiting lives in the Machine, which
// pumps the front-end.
class Keyboard {
 public:
  static constexpr size_t kCapacity = 15;
  static constexpr uint8_t kAltBit = 0x08;

  // False when the buffer is full (the key is lost, as on the PC).
  bool push(Key key);
  bool empty() const { return buffer_.empty(); }
  size_t size() const { return buffer_.size(); }
  std::optional<Key> pop();
  std::optional<Key> peek() const;
  void clear() { buffer_.clear(); }

  uint8_t shiftState() const { return shiftState_; }
  void setShiftState(uint8_t state) { shiftState_ = state; }
  bool altHeld() const { return (shiftState_ & kAltBit) != 0; }
  void setAlt(bool held) { shiftState_ = held ? (shiftState_ | kAltBit) : (shiftState_ & ~kAltBit); }

 private:
  std::deque<Key> buffer_;
  uint8_t shiftState_ = 0;
};

}  // namespace pc
