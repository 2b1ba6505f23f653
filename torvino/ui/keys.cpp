/*
 * Turns the machine's keys into int codes and runs the help hook on F1, which is still returned to
 * the caller afterwards.
 */
#include "torvino/ui/keys.hpp"

namespace torvino::ui {

int KeyReader::read(KeyWait mode) {
  pc::Key k;
  if (mode == KeyWait::NoWait) {
    auto polled = machine_.pollKey();
    if (!polled) return key::kNone;
    k = *polled;
  } else {
    if (mode == KeyWait::DiscardThenWait) machine_.discardKeys();
    k = machine_.readKey();
  }
  if (!k.extended()) return k.ch;
  int code = 1000 + k.scan;
  if (code == key::kF1 && !suppressed_ && help_) {
    // Without this an F1 read inside the help would call the hook again.
    Suppress quiet(*this);
    auto hook = help_;  // the hook may replace itself
    hook();
  }
  return code;
}

}  // namespace torvino::ui
