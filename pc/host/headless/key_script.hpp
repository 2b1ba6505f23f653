#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pc/machine/keyboard.hpp"

namespace pc::headless {

// One step of a key script.
struct KeyStep {
  std::vector<Key> keys;  // one key, or a typed-ahead group
  bool typeAhead = false;
};
struct AltStep {
  bool down = false;
};
struct WaitStep {
  double seconds = 0;
};
struct DumpStep {
  enum class Kind { Screen, Picture } kind = Kind::Screen;
  std::string file;
};
struct ProfileStep {
  enum class Kind { Protect, Unprotect, PrinterOff, PrinterOn } kind = Kind::Protect;
};
using ScriptStep = std::variant<KeyStep, AltStep, WaitStep, DumpStep, ProfileStep>;

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a key script: "text" (UTF-8; \" and \\ inside), key names (Enter, Alt+F10, Ctrl+End,
// ...), alt-down / alt-up, wait:S, [ ... ] typed ahead, screen:FILE, picture:FILE, protect,
// unprotect, printer-off, printer-on; # starts a comment. Errors name the line.
std::vector<ScriptStep> parseKeyScript(std::string_view text);

}  // namespace pc::headless
