#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "pc/machine/bios_keys.hpp"

namespace pc {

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
