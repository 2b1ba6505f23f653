#include "pc/host/web/web_host.hpp"

#include <algorithm>
#include <string_view>

#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/screen_dump.hpp"
#include "pc/host/key_names.hpp"
#include "pc/host/switches.hpp"
#include "pc/host/web/web_keys.hpp"
#include "pc/machine/cp437.hpp"

// What the page gives the host (site/bridge.js).
extern "C" {
int quintara_next_event(char* buffer, int size);
void quintara_wait(double milliseconds);
// Lines of the picture with the blinking shown (`on`) and, while something blinks, hidden (`off`);
// which lines blink, the machine's time (ms) and the blink's half period (ms).
void quintara_show(const uint8_t* on, const uint8_t* off, int firstLine, int lines, int mode, int blinkFirst, int blinkLines,
                   double machineMs, double halfPeriodMs);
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
      request_(std::move(request)) {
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
    port.setShiftState(
        shiftStateFrom(leftShift_, rightShift_, has(flags, 'c'), has(flags, 'a'), has(flags, 'n'), has(flags, 'k')));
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
  reportState(port);
}

void WebHost::pump(FrontendPort& port) { service(port, false); }

bool WebHost::blinkMatters(const FrontendPort& port) const {
  const Video& v = port.screen();
  if (v.version() == blinkCheckedAt_) return blinkMatters_;
  blinkCheckedAt_ = v.version();
  blinkRows_ = {Video::kRows, -1};
  if (!v.isGraphics()) {
    if (v.cursorVisible()) blinkRows_ = {v.cursorRow(), v.cursorRow()};
    for (int r = 0; r < Video::kRows; ++r)
      for (int c = 0; c < v.columns(); ++c)
        if (v.cell(r, c).attr & 0x80) blinkRows_ = {std::min(blinkRows_.first, r), std::max(blinkRows_.second, r)};
  }
  return blinkMatters_ = blinkRows_.first <= blinkRows_.second;
}

namespace {

// The lines of the 4:3 picture (every line of the screen, one line in five shown twice) that show
// the screen's pixel rows [y0, y1).
std::pair<int, int> displayLines(int y0, int y1) {
  return {(y0 * kLines + Picture::kHeight - 1) / Picture::kHeight,
          std::min(kLines, (y1 * kLines + Picture::kHeight - 1) / Picture::kHeight)};
}

}  // namespace

std::pair<int, int> WebHost::draw(Phase& phase, const Video& video, BlinkPhase blink, bool whole) {
  std::vector<PictureRect> rects = phase.renderer.update(video, blink, phase.picture);
  if (whole) rects = {{0, 0, Picture::kWidth, Picture::kHeight}};
  int first = kLines, last = 0;
  for (const PictureRect& r : rects) {
    auto [from, to] = displayLines(r.y, r.y + r.h);
    first = std::min(first, from);
    last = std::max(last, to);
  }
  for (int line = first; line < last; ++line) {
    int y = line * Picture::kHeight / kLines;
    uint8_t* out = &phase.rgba[static_cast<size_t>(line) * Picture::kWidth * 4];
    for (int x = 0; x < Picture::kWidth; ++x, out += 4) {
      uint32_t p = phase.picture.at(x, y);
      out[0] = static_cast<uint8_t>(p >> 16);
      out[1] = static_cast<uint8_t>(p >> 8);
      out[2] = static_cast<uint8_t>(p);
    }
  }
  return {first, last};
}

void WebHost::present(FrontendPort& port, bool force) {
  const Video& video = port.screen();
  const bool blinks = blinkMatters(port);
  if (!force && everShown_ && video.version() == shownVersion_ && blinks == shownBlinks_) return;
  double now = port.now();
  if (!force && everShown_ && now - lastPresent_ < kFrame) return;  // at most 60 a second
  const bool whole = force || !everShown_;
  auto [first, last] = draw(shown_, video, BlinkPhase{true, true}, whole);
  if (blinks) {
    // The page shows the blinking itself, from both pictures: the program's wait is not woken for it.
    auto [from, to] = draw(shownOff_, video, BlinkPhase{false, false}, whole);
    first = std::min(first, from);
    last = std::max(last, to);
  }
  shownVersion_ = video.version();
  shownBlinks_ = blinks;
  lastPresent_ = now;
  everShown_ = true;
  auto [blinkFirst, blinkLast] = blinks ? displayLines(blinkRows_.first * Picture::kHeight / Video::kRows,
                                                       (blinkRows_.second + 1) * Picture::kHeight / Video::kRows)
                                        : std::pair<int, int>{0, 0};
  quintara_show(shown_.rgba.data(), blinks ? shownOff_.rgba.data() : nullptr, first, std::max(0, last - first), video.mode(),
                blinkFirst, blinkLast - blinkFirst, now * 1000, kBlinkHalfPeriod * 1000);
}

double WebHost::nextWake(FrontendPort& port) const {
  double now = port.now();
  double wake = now + 3600;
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
  // The page paints only while the program waits: the picture goes to it then, whole, never a
  // frame half drawn.
  present(port, false);
  until = std::min(until, nextWake(port));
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
    yieldUntil(port, deadline.value_or(now + 3600));
    service(port, true);
  }
}

void WebHost::sleepUntil(FrontendPort& port, double deadline) {
  service(port, false);
  while (port.now() < deadline) {
    yieldUntil(port, deadline);
    service(port, true);
  }
}

}  // namespace pc::web
