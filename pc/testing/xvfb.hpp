#pragma once
#include <sys/types.h>

#include <string>

namespace pc::testing {

// An X server of its own (Xvfb) for window tests and benchmarks, on a display it picks itself;
// stopped when this goes. DISPLAY, SDL_VIDEODRIVER=x11 and SDL_AUDIODRIVER=dummy are set for it.
class Xvfb {
 public:
  Xvfb();
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool running() const { return problem_.empty(); }
  // Why it is not running.
  const std::string& problem() const { return problem_; }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string problem_;
};

}  // namespace pc::testing
