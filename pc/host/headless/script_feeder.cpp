/*
 * Turns script steps into calls on the front-end port, a little further with each call of advance.
 * The place in the script, the keys still waiting and the hold time live between calls, so the
 * caller must keep calling. One call runs through steps that leave the key buffer empty and stops
 * at a key, a running hold or the script's end.
 */
#include "pc/host/headless/script_feeder.hpp"

#include <algorithm>

#include "pc/host/frontend_port.hpp"

namespace pc::headless {

void ScriptFeeder::advance(FrontendPort& port) {
  while (port.keyBufferEmpty()) {
    if (port.now() < holdUntil_) return;
    if (pendingAt_ < pendingKeys_.size()) {
      port.pushKey(pendingKeys_[pendingAt_++]);
      return;
    }
    pendingKeys_.clear();
    pendingAt_ = 0;
    if (next_ >= script_.size()) {
      // The hold test comes first, so a wait at the script's end passes before this time is taken.
      if (!endedAt_) endedAt_ = port.now();
      return;
    }
    const auto& step = script_[next_++];
    if (const auto* k = std::get_if<KeyStep>(&step)) {
      if (k->typeAhead) {
        for (const Key& key : k->keys) port.pushKey(key);
        // An empty group delivers nothing, so the loop goes on.
        if (!k->keys.empty()) return;
      } else {
        pendingKeys_ = k->keys;
      }
    } else if (const auto* a = std::get_if<AltStep>(&step)) {
      port.setAlt(a->down);
      // ALT changes take a moment of machine time, so a polling program sees each state
      holdUntil_ = std::max(holdUntil_, port.now() + 0.001);
    } else if (const auto* w = std::get_if<WaitStep>(&step)) {
      holdUntil_ = port.now() + w->seconds;
    } else if (const auto* d = std::get_if<DumpStep>(&step)) {
      if (dump_) dump_(port, *d);
    } else if (const auto* p = std::get_if<ProfileStep>(&step)) {
      using K = ProfileStep::Kind;
      if (p->kind == K::Protect || p->kind == K::Unprotect) port.setWriteProtected(p->kind == K::Protect);
      if (p->kind == K::PrinterOff || p->kind == K::PrinterOn) port.setPrinterReady(p->kind == K::PrinterOn);
    }
  }
}

}  // namespace pc::headless
