#pragma once
#include <string_view>

namespace rastelo {

struct Session;

// What the printer gets, line by line with the CR LF of the other programs of the disk. A printer
// that is not ready stops the run at once: "STAMPANTE NON PRONTA" on rows 21-22 and a key, the
// rows then put back as they were; nothing more is sent.
class PrintRun {
 public:
  explicit PrintRun(Session& session) : session_(session) {}
  bool line(std::string_view text);
  bool formFeed();
  bool failed() const { return failed_; }

 private:
  bool send(std::string_view bytes);
  Session& session_;
  bool failed_ = false;
};

}  // namespace rastelo
