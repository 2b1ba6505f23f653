#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pc/host/headless/key_script.hpp"
#include "pc/host/headless/script_feeder.hpp"
#include "pc/host/host.hpp"
#include "pc/machine/video.hpp"

namespace pc {

// No display: keys come from a script, machine time is virtual and moves only when the program
// waits, sleeps or polls. Keys arrive one at a time, each when the buffer is empty and the program
// looks at the keyboard, unless typed ahead in [ ]. When the script is used up the run goes on
// while the program only polls or sleeps, for at most the idle limit of machine time, and stops
// (SessionEnd, status 3) at the first key the program waits for.
class HeadlessHost : public Host {
 public:
  // Longer than any timed pause of the disk (the menu's loading pause, the title waits), so a
  // script that ends on a choice sees what the choice does.
  static constexpr double kDefaultIdleLimit = 10.0;

  struct Options {
    double idleLimit = kDefaultIdleLimit;
    // Writes a picture of the screen and gives what went wrong ("" when nothing did); empty when
    // pictures are not available.
    std::function<std::string(const Video&, const std::filesystem::path&)> writePicture;
  };

  HeadlessHost(std::vector<headless::ScriptStep> script, Options options);

  void pump(FrontendPort& port) override;
  void waitUntil(FrontendPort& port, std::optional<double> deadline) override;
  void sleepUntil(FrontendPort& port, double deadline) override;

  bool scriptDone() const { return feeder_.done(); }

 private:
  void dump(FrontendPort& port, const headless::DumpStep& step);
  // Moves the clock to `target`, counting idle time once the script is used up.
  void moveClock(FrontendPort& port, double target);

  Options options_;
  headless::ScriptFeeder feeder_;
};

}  // namespace pc
