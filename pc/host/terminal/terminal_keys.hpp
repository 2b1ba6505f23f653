#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host/switches.hpp"
#include "pc/machine/keyboard.hpp"

namespace pc::terminal {

// A key decoded from the terminal; `alt` when it came with ALT held (ESC prefix or a modifier
// parameter), so the shift state can show ALT for it. Ctrl+F11 and Ctrl+F12 are no PC key: they
// flip a switch of the machine.
struct TerminalKey {
  Key key;
  bool alt = false;
  std::optional<Switch> flip;
  bool operator==(const TerminalKey&) const = default;
};

// Turns the bytes a terminal sends into PC keys: UTF-8 text into code page 437, control bytes,
// ESC-prefixed Alt+keys and the CSI/SS3 sequences of the cursor, editing and function keys (with
// xterm's modifier parameters). A lone ESC stays pending until flush(), which the caller calls
// when no byte followed within the escape timeout.
class KeyDecoder {
 public:
  static constexpr int kEscapeTimeoutMs = 25;

  std::vector<TerminalKey> feed(std::string_view bytes);
  std::vector<TerminalKey> flush();
  // Bytes of an unfinished sequence are waiting.
  bool pending() const { return !buffer_.empty(); }
  // Ctrl+C was typed: the session should end.
  bool interrupted() const { return interrupted_; }

 private:
  // Decodes from the front of buffer_; false when more bytes are needed.
  bool decodeOne(std::vector<TerminalKey>& out, bool final);

  std::string buffer_;
  bool interrupted_ = false;
};

}  // namespace pc::terminal
