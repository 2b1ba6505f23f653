#include "pc/host/headless/headless_host.hpp"

#include <algorithm>

#include "pc/host/headless/screen_dump.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/machine/host_file.hpp"

namespace pc {

HeadlessHost::HeadlessHost(std::vector<headless::ScriptStep> script, Options options)
    : script_(std::move(script)), options_(std::move(options)) {}

void HeadlessHost::advanceScript(FrontendPort& port) {
  while (port.keyBufferEmpty()) {
    if (port.now() < holdUntil_) return;
    if (pendingAt_ < pendingKeys_.size()) {
      port.pushKey(pendingKeys_[pendingAt_++]);
      return;
    }
    pendingKeys_.clear();
    pendingAt_ = 0;
    if (next_ >= script_.size()) {
      if (!scriptEndedAt_) scriptEndedAt_ = port.now();
      return;
    }
    const auto& step = script_[next_++];
    if (const auto* k = std::get_if<headless::KeyStep>(&step)) {
      if (k->typeAhead) {
        for (const Key& key : k->keys) port.pushKey(key);
        if (!k->keys.empty()) return;
      } else {
        pendingKeys_ = k->keys;
      }
    } else if (const auto* a = std::get_if<headless::AltStep>(&step)) {
      port.setAlt(a->down);
      // ALT changes take a moment of machine time, so a polling program sees each state
      holdUntil_ = std::max(holdUntil_, port.now() + 0.001);
    } else if (const auto* w = std::get_if<headless::WaitStep>(&step)) {
      holdUntil_ = port.now() + w->seconds;
    } else if (const auto* d = std::get_if<headless::DumpStep>(&step)) {
      if (d->kind == headless::DumpStep::Kind::Screen) {
        if (auto problem = writeHostFile(d->file, screenText(port.screen()), HostFlush::None); !problem.empty())
          throw SessionEnd{2, problem};
      } else if (!options_.writePicture) {
        throw SessionEnd{2, "cannot write " + d->file + ": no pictures in this build"};
      } else if (auto problem = options_.writePicture(port.screen(), d->file); !problem.empty()) {
        throw SessionEnd{2, problem};
      }
    } else if (const auto* p = std::get_if<headless::ProfileStep>(&step)) {
      using K = headless::ProfileStep::Kind;
      if (p->kind == K::Protect || p->kind == K::Unprotect) port.setWriteProtected(p->kind == K::Protect);
      if (p->kind == K::PrinterOff || p->kind == K::PrinterOn) port.setPrinterReady(p->kind == K::PrinterOn);
    }
  }
}

void HeadlessHost::moveClock(FrontendPort& port, double target) {
  if (target > port.now()) port.advanceClock(target - port.now());
  if (scriptEndedAt_ && port.now() - *scriptEndedAt_ > options_.idleLimit)
    throw SessionEnd{3, "idle limit reached"};
}

void HeadlessHost::pump(FrontendPort& port) {
  port.takeSounds();
  advanceScript(port);
}

void HeadlessHost::waitUntil(FrontendPort& port, std::optional<double> deadline) {
  advanceScript(port);
  if (!port.keyBufferEmpty()) return;
  double now = port.now();
  if (now < holdUntil_) {
    moveClock(port, deadline ? std::min(*deadline, holdUntil_) : holdUntil_);
    advanceScript(port);
    return;
  }
  if (!deadline) throw SessionEnd{3, "waiting for a key"};
  moveClock(port, *deadline);
}

void HeadlessHost::sleepUntil(FrontendPort& port, double deadline) {
  moveClock(port, deadline);
}

}  // namespace pc
