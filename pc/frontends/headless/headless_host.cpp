/*
 * Drives a machine from a script in place of a person, timed by the machine's own clock, which
 * waiting and sleeping advance. Pumping and waiting also run script steps, but only while the
 * keyboard buffer is empty, so a step after a key waits until the program has taken it. A thrown
 * SessionEnd stops the session: code 2 for a failed dump, 3 for a program left idle or waiting.
 */
#include "pc/frontends/headless/headless_host.hpp"

#include <algorithm>
#include <fstream>

#include "pc/frontends/headless/screen_dump.hpp"
#include "pc/machine.hpp"

namespace pc {

HeadlessHost::HeadlessHost(std::vector<headless::ScriptStep> script, Options options)
    : script_(std::move(script)), options_(std::move(options)) {}

void HeadlessHost::advanceScript(Machine& machine) {
  auto& kb = machine.keyboard();
  while (kb.empty()) {
    if (machine.clock().elapsed() < holdUntil_) return;
    if (pendingAt_ < pendingKeys_.size()) {
      // One key per call: the next goes in only once the buffer is empty again, while type-ahead
      // pushes its keys together.
      kb.push(pendingKeys_[pendingAt_++]);
      return;
    }
    pendingKeys_.clear();
    pendingAt_ = 0;
    if (next_ >= script_.size()) {
      // Set once, when the last key is taken and any hold is over; the idle limit counts from
      // here.
      if (!scriptEndedAt_) scriptEndedAt_ = machine.clock().elapsed();
      return;
    }
    const auto& step = script_[next_++];
    if (const auto* k = std::get_if<headless::KeyStep>(&step)) {
      if (k->typeAhead) {
        for (const Key& key : k->keys) kb.push(key);
        if (!k->keys.empty()) return;
      } else {
        pendingKeys_ = k->keys;
      }
    } else if (const auto* a = std::get_if<headless::AltStep>(&step)) {
      kb.setAlt(a->down);
      // ALT changes take a moment of machine time, so a polling program sees each state
      holdUntil_ = std::max(holdUntil_, machine.clock().elapsed() + 0.001);
    } else if (const auto* w = std::get_if<headless::WaitStep>(&step)) {
      holdUntil_ = machine.clock().elapsed() + w->seconds;
    } else if (const auto* d = std::get_if<headless::DumpStep>(&step)) {
      if (d->kind == headless::DumpStep::Kind::Screen) {
        std::ofstream out(d->file, std::ios::binary);
        out << screenText(machine.video());
        if (!out) throw SessionEnd{2, "cannot write " + d->file};
      } else if (!options_.writePicture || !options_.writePicture(machine, d->file)) {
        throw SessionEnd{2, "cannot write " + d->file};
      }
    } else if (const auto* p = std::get_if<headless::ProfileStep>(&step)) {
      using K = headless::ProfileStep::Kind;
      if (p->kind == K::Protect || p->kind == K::Unprotect) machine.setWriteProtected(p->kind == K::Protect);
      if (p->kind == K::PrinterOff || p->kind == K::PrinterOn) machine.setPrinterReady(p->kind == K::PrinterOn);
    }
  }
}

void HeadlessHost::moveClock(Machine& machine, double target) {
  auto& clock = machine.clock();
  if (target > clock.elapsed()) clock.advance(target - clock.elapsed());
  if (scriptEndedAt_ && clock.elapsed() - *scriptEndedAt_ > options_.idleLimit)
    throw SessionEnd{3, "idle limit reached"};
}

void HeadlessHost::pump(Machine& machine) {
  machine.speaker().takeEvents();
  advanceScript(machine);
}

void HeadlessHost::waitUntil(Machine& machine, std::optional<double> deadline) {
  advanceScript(machine);
  if (!machine.keyboard().empty()) return;
  double now = machine.clock().elapsed();
  if (now < holdUntil_) {
    // Stops at the earlier time: with a hold until 5.0 and a deadline of 2.0, the clock goes to
    // 2.0 and no step runs yet.
    moveClock(machine, deadline ? std::min(*deadline, holdUntil_) : holdUntil_);
    advanceScript(machine);
    return;
  }
  // The script has run out here, so without a deadline nothing could end the wait.
  if (!deadline) throw SessionEnd{3, "waiting for a key"};
  moveClock(machine, *deadline);
}

void HeadlessHost::sleepUntil(Machine& machine, double deadline) {
  moveClock(machine, deadline);
}

}  // namespace pc
