#include "pc/host/web/web_host.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "pc/machine/cp437.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/screen_dump.hpp"
#include "pc/host/web/web_keys.hpp"
#include "pc/host/key_names.hpp"
#include "pc/host/switches.hpp"

// What the page gives the host (site/bridge.js).
extern "C" {
int quintara_next_event(char* buffer, int size);
void quintara_wait(double milliseconds);
void quintara_show(const uint8_t* rgba, int firstLine, int lines);
void quintara_tone(double startsIn, double hz, double seconds);
void quintara_gate(double hz);
void quintara_title(const char* text);
void quintara_notice(const char* text);
void quintara_state(int scriptDone, double screenVersion);
void quintara_download(const char* name, const char* bytes, int size, int picture);
void quintara_sync_disk();
}

namespace pc::web {
namespace {

constexpr double kFrame = 1.0 / 60;
// A polling program pumps thousands of times a second: the page's events are asked for at most
// this often then, and at once after a wait.
constexpr double kEventCheck = 0.010;
constexpr size_t kHeldKeys = 4096;  // a paste larger than this is cut
constexpr int kLines = Picture::kDisplayHeight;

std::vector<std::string_view> fields(std::string_view event) {
  std::vector<std::string_view> out;
  size_t at = 0;
  for (;;) {
    size_t tab = event.find('\t', at);
    out.push_back(event.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
    if (tab == std::string_view::npos) return out;
    at = tab + 1;
  }
}

bool has(std::string_view flags, char flag) { return flags.find(flag) != std::string_view::npos; }

}  // namespace

WebHost::WebHost(FrontendPort& port, std::vector<headless::ScriptStep> script, Request request)
    : script_(std::move(script),
              [](FrontendPort& p, const headless::DumpStep& d) {
                // A dump a script asks for is offered as a download of that name.
                const bool picture = d.kind == headless::DumpStep::Kind::Picture;
                const std::string text = picture ? std::string() : screenText(p.screen());
                quintara_download(d.file.c_str(), text.data(), static_cast<int>(text.size()), picture);
              }),
      request_(std::move(request)),
      canvas_(static_cast<size_t>(Picture::kWidth) * kLines * 4, 255) {
  present(port, true);
}

void WebHost::programStarted(const std::string& name) {
  quintara_title((name.empty() ? std::string("Quintara") : "Quintara - " + name).c_str());
}

void WebHost::showNotice(FrontendPort&, const std::string& text) { quintara_notice(text.c_str()); }

void WebHost::diskChanged(bool durable) {
  diskDirty_ = true;
  if (durable) syncDisk();
}

void WebHost::syncDisk() {
  diskDirty_ = false;
  quintara_sync_disk();
}

void WebHost::handle(FrontendPort& port, const std::string& event) {
  auto f = fields(event);
  if (f[0] == "d" && f.size() >= 4) {  // a key pressed: code, key, modifiers
    std::string_view flags = f[3];
    leftShift_ = has(flags, 'l');
    rightShift_ = has(flags, 'r');
    port.setShiftState(shiftStateFrom(leftShift_, rightShift_, has(flags, 'c'), has(flags, 'a'), has(flags, 'n'), has(flags, 'k')));
    if ((f[1] == "F11" || f[1] == "F12") && has(flags, 'c') && !has(flags, 'a') && !leftShift_ && !rightShift_) {
      showNotice(port, flipSwitch(port, f[1] == "F11" ? Switch::WriteProtection : Switch::PrinterReady));
      return;
    }
    BrowserKey press{f[1], f[2], leftShift_ || rightShift_, has(flags, 'c'), has(flags, 'a'), has(flags, 'n')};
    if (auto key = keyFromBrowser(press))
      if (held_.size() < kHeldKeys) held_.push_back(*key);
  } else if (f[0] == "u" && f.size() >= 2) {  // the modifiers changed
    leftShift_ = has(f[1], 'l');
    rightShift_ = has(f[1], 'r');
    port.setShiftState(shiftStateFrom(leftShift_, rightShift_, has(f[1], 'c'), has(f[1], 'a'), has(f[1], 'n'), has(f[1], 'k')));
  } else if (f[0] == "p" && f.size() >= 2) {  // a paste: its characters, each as typed
    std::string_view text = event;
    text.remove_prefix(2);
    for (size_t pos = 0; pos < text.size();) {
      char32_t ch = utf8Decode(text, pos);
      if (ch == '\r') continue;
      if (ch == '\n') ch = '\r';
      if (auto code = unicodeToCp437(ch); code && held_.size() < kHeldKeys) held_.push_back(charKey(*code));
    }
  } else if (request_ && f.size() >= 2) {
    request_(port, std::string(f[0]), std::string(f[1]));
  }
}

void WebHost::feedHeld(FrontendPort& port) {
  while (!held_.empty() && !port.keyBufferFull()) {
    port.pushKey(held_.front());
    held_.pop_front();
  }
}

void WebHost::takeEvents(FrontendPort& port) {
  char buffer[8192];
  for (;;) {
    int n = quintara_next_event(buffer, sizeof buffer);
    if (n <= 0) break;
    handle(port, std::string(buffer, static_cast<size_t>(std::min<int>(n, sizeof buffer))));
  }
  // The script's keys come first; the person's wait their turn behind them.
  script_.advance(port);
  if (script_.done()) feedHeld(port);
}

void WebHost::sound(FrontendPort& port) {
  double now = port.now();
  for (const SoundEvent& e : port.takeSounds())
    if (e.start + e.seconds > now) quintara_tone(e.start - now, e.hz, e.seconds);
  double gate = port.gateTone().value_or(0);
  if (gate != gateShown_) {
    gateShown_ = gate;
    quintara_gate(gate);
  }
}

void WebHost::service(FrontendPort& port, bool eventsNow) {
  const double now = port.now();
  if (eventsNow || now - lastEventCheck_ >= kEventCheck) {
    lastEventCheck_ = now;
    takeEvents(port);
  } else {
    script_.advance(port);
    if (script_.done()) feedHeld(port);
  }
  sound(port);
  present(port, false);
  reportState(port);
}

void WebHost::pump(FrontendPort& port) { service(port, false); }

bool WebHost::blinkMatters(const FrontendPort& port) const {
  const Video& v = port.screen();
  if (v.version() == blinkCheckedAt_) return blinkMatters_;
  blinkCheckedAt_ = v.version();
  blinkMatters_ = false;
  if (v.isGraphics()) return false;
  if (v.cursorVisible()) return blinkMatters_ = true;
  for (int r = 0; r < Video::kRows; ++r)
    for (int c = 0; c < v.columns(); ++c)
      if (v.cell(r, c).attr & 0x80) return blinkMatters_ = true;
  return false;
}

void WebHost::present(FrontendPort& port, bool force) {
  const Video& video = port.screen();
  const bool blinks = blinkMatters(port);
  if (!force && !blinks && video.version() == shownVersion_) return;
  double now = port.now();
  bool on = !blinks || std::fmod(now, 2 * kBlinkHalfPeriod) < kBlinkHalfPeriod;
  BlinkPhase phase{on, on};
  bool changed = video.version() != shownVersion_ || phase.characters != shownPhase_.characters ||
                 phase.cursor != shownPhase_.cursor;
  if (!force && everShown_ && !changed) return;
  if (!force && everShown_ && now - lastPresent_ < kFrame) return;  // at most 60 a second
  std::vector<PictureRect> rects = renderer_.update(video, phase, shown_);
  if (force || !everShown_) rects = {{0, 0, Picture::kWidth, Picture::kHeight}};
  shownVersion_ = video.version();
  shownPhase_ = phase;
  lastPresent_ = now;
  everShown_ = true;
  // The 4:3 picture as the PNG has it: every line of the screen, one line in five shown twice.
  int first = kLines, last = 0;
  for (const PictureRect& r : rects) {
    first = std::min(first, (r.y * kLines + Picture::kHeight - 1) / Picture::kHeight);
    last = std::max(last, std::min(kLines, ((r.y + r.h) * kLines + Picture::kHeight - 1) / Picture::kHeight));
  }
  if (first >= last) return;
  for (int line = first; line < last; ++line) {
    int y = line * Picture::kHeight / kLines;
    uint8_t* out = &canvas_[static_cast<size_t>(line) * Picture::kWidth * 4];
    for (int x = 0; x < Picture::kWidth; ++x, out += 4) {
      uint32_t p = shown_.at(x, y);
      out[0] = static_cast<uint8_t>(p >> 16);
      out[1] = static_cast<uint8_t>(p >> 8);
      out[2] = static_cast<uint8_t>(p);
    }
  }
  quintara_show(canvas_.data(), first, last - first);
}

double WebHost::nextWake(FrontendPort& port) const {
  double now = port.now();
  double wake = now + 3600;
  if (blinkMatters(port)) wake = std::min(wake, (std::floor(now / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod);
  if (port.screen().version() != shownVersion_) wake = std::min(wake, lastPresent_ + kFrame);
  if (!script_.done() && port.keyBufferEmpty() && script_.holdUntil() > now) wake = std::min(wake, script_.holdUntil());
  if (script_.done() && !held_.empty() && !port.keyBufferFull()) wake = now;
  return wake;
}

void WebHost::reportState(FrontendPort& port) {
  const uint64_t version = port.screen().version();
  if (script_.done() == reportedDone_ && version == reportedVersion_) return;
  reportedDone_ = script_.done();
  reportedVersion_ = version;
  quintara_state(reportedDone_, static_cast<double>(version));
}

void WebHost::yieldUntil(FrontendPort& port, double until) {
  // A tab closed is a machine switched off with no kernel to keep what was written: whatever
  // changed on the disk reaches the browser's storage before the page may go.
  if (diskDirty_) syncDisk();
  double left = until - port.now();
  if (left > 0) quintara_wait(left * 1000);
}

void WebHost::waitUntil(FrontendPort& port, std::optional<double> deadline) {
  service(port, false);
  // A shift key alone ends it too: a program polling for ALT held sees it within the frame.
  const uint8_t shifts = port.shiftState();
  while (port.keyBufferEmpty() && port.shiftState() == shifts) {
    double now = port.now();
    if (deadline && now >= *deadline) break;
    double until = std::min(deadline.value_or(now + 3600), nextWake(port));
    if (until > now) yieldUntil(port, until);
    service(port, true);
  }
}

void WebHost::sleepUntil(FrontendPort& port, double deadline) {
  service(port, false);
  while (port.now() < deadline) {
    double now = port.now();
    double until = std::min(deadline, nextWake(port));
    if (until > now) yieldUntil(port, until);
    service(port, true);
  }
}

}  // namespace pc::web
