/*
 * Runs a program without a display, with the feeder supplying keys and dumps from the script.
 * Every wait or sleep becomes a jump of the virtual clock through moveClock(). A run ends by
 * throwing SessionEnd, with status 2 for a dump that failed and 3 when the script has nothing more
 * to give.
 */
#include "pc/host/headless/headless_host.hpp"

#include <algorithm>

#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/screen_dump.hpp"
#include "pc/machine/host_file.hpp"

namespace pc {

HeadlessHost::HeadlessHost(std::vector<headless::ScriptStep> script, Options options)
    : options_(std::move(options)),
      feeder_(std::move(script), [this](FrontendPort& port, const headless::DumpStep& d) { dump(port, d); }) {}

void HeadlessHost::dump(FrontendPort& port, const headless::DumpStep& d) {
  if (d.kind == headless::DumpStep::Kind::Screen) {
    if (auto problem = writeHostFile(d.file, screenText(port.screen()), HostDurability::Kernel); !problem.empty())
      throw SessionEnd{2, problem};
  } else if (!options_.writePicture) {
    throw SessionEnd{2, "cannot write " + d.file + ": no pictures in this build"};
  } else if (auto problem = options_.writePicture(port.screen(), d.file); !problem.empty()) {
    throw SessionEnd{2, problem};
  }
}

void HeadlessHost::moveClock(FrontendPort& port, double target) {
  // A target already past leaves the clock alone; it never goes back.
  if (target > port.now()) port.advanceClock(target - port.now());
  if (feeder_.endedAt() && port.now() - *feeder_.endedAt() > options_.idleLimit) throw SessionEnd{3, "idle limit reached"};
}

void HeadlessHost::pump(FrontendPort& port) {
  port.takeSounds();
  feeder_.advance(port);
}

void HeadlessHost::waitUntil(FrontendPort& port, std::optional<double> deadline) {
  feeder_.advance(port);
  // A key is ready, so the program can go on without any time passing.
  if (!port.keyBufferEmpty()) return;
  double now = port.now();
  if (now < feeder_.holdUntil()) {
    // Stops at the deadline if that comes before the end of the script's hold.
    moveClock(port, deadline ? std::min(*deadline, feeder_.holdUntil()) : feeder_.holdUntil());
    feeder_.advance(port);
    return;
  }
  if (!deadline) throw SessionEnd{3, "waiting for a key"};
  moveClock(port, *deadline);
}

void HeadlessHost::sleepUntil(FrontendPort& port, double deadline) { moveClock(port, deadline); }

}  // namespace pc
