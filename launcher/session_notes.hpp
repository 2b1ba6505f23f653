#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace launcher {

// What the launcher says on stderr during a session: at once, or, when stderr is the terminal the
// session draws on, held until the terminal is given back.
class SessionNotes {
 public:
  SessionNotes(std::ostream& err, bool holdUntilTheEnd) : err_(err), hold_(holdUntilTheEnd) {}
  void say(const std::string& text) {
    if (hold_) held_.push_back(text);
    else err_ << "quintara: " << text << "\n";
  }
  // The session is over: what was held is said.
  void release() {
    for (const auto& text : held_) err_ << "quintara: " << text << "\n";
    held_.clear();
    hold_ = false;
  }

 private:
  std::ostream& err_;
  bool hold_;
  std::vector<std::string> held_;
};

}  // namespace launcher
