/*
 * Fetches keys, waiting or not, and runs the help hook on F1 before the caller gets that key.
 */
#include "torvino/ui/keys.hpp"

namespace torvino::ui {

pc::Key KeyReader::read(KeyWait mode) {
  if (mode == KeyWait::DiscardThenWait) machine_.discardKeys();
  return arrived(machine_.readKey());
}

std::optional<pc::Key> KeyReader::poll() {
  auto key = machine_.pollKey();
  if (!key) return std::nullopt;
  return arrived(*key);
}

pc::Key KeyReader::arrived(pc::Key key) {
  if (key.extended() && key.scan == pc::keys::kF1 && !suppressed_ && help_) {
    // Stops an F1 pressed inside the help from opening it again.
    Suppress quiet(*this);
    auto hook = help_;  // the hook may replace itself
    hook();
  }
  return key;
}

}  // namespace torvino::ui
