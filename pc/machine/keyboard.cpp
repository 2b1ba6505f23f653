/*
 * Queues keys first in, first out: push adds at the back up to kCapacity, while pop and peek give
 * nullopt when empty.
 */
#include "pc/machine/keyboard.hpp"

namespace pc {

bool Keyboard::push(Key key) {
  if (buffer_.size() >= kCapacity) return false;
  buffer_.push_back(key);
  return true;
}

std::optional<Key> Keyboard::pop() {
  if (buffer_.empty()) return std::nullopt;
  Key k = buffer_.front();
  buffer_.pop_front();
  return k;
}

std::optional<Key> Keyboard::peek() const {
  if (buffer_.empty()) return std::nullopt;
  return buffer_.front();
}

}  // namespace pc
