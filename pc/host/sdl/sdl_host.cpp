#include "pc/host/sdl/sdl_host.hpp"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "pc/host/frontend_port.hpp"
#include "pc/host/messages.hpp"
#include "pc/host/png/png_picture.hpp"
#include "pc/host/sdl/sdl_keys.hpp"
#include "pc/host/sdl/square_wave.hpp"
#include "pc/host/switches.hpp"

// Last: X11's macros would clash with the headers above.
#include <SDL_syswm.h>

namespace pc::sdl {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kEventCheck = 0.010;
// SDL is pumped at least this often even while the X server is quiet: it turns a signal into its
// quit event only in a pump.
constexpr double kQuietPumps = 1.0;

// Presses whose text input repeats the key already delivered: printable keys (with ALT) and the
// keypad's digits. Enter, Esc and the like bring no text.
bool pressTypesText(SDL_Keycode key) { return (key >= ' ' && key < 0x7F) || (key >= SDLK_KP_1 && key <= SDLK_KP_PERIOD); }

}  // namespace

SDL_Rect pictureArea(int windowWidth, int windowHeight) {
  constexpr int w = Picture::kWidth, h = Picture::kDisplayHeight;
  int whole = std::min(windowWidth / w, windowHeight / h);
  int aw, ah;
  if (whole >= 1) {
    aw = whole * w, ah = whole * h;
  } else if (windowWidth * h <= windowHeight * w) {
    aw = windowWidth, ah = windowWidth * h / w;
  } else {
    ah = windowHeight, aw = windowHeight * w / h;
  }
  aw = std::max(aw, 1), ah = std::max(ah, 1);
  return {(windowWidth - aw) / 2, (windowHeight - ah) / 2, aw, ah};
}

std::unique_ptr<SdlHost> SdlHost::open(FrontendPort& port, std::string& error) { return open(port, error, Settings{}); }

std::unique_ptr<SdlHost> SdlHost::open(FrontendPort& port, std::string& error, Settings settings) {
  const WindowIdentity identity = settings.identity;  // a copy: the settings move into the host below
  // Without a GPU SDL's accelerated paths load a software GL stack: the plain window surface is
  // lighter and starts sooner.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL takes the window's class from the environment as its video starts; a class the user set
  // there wins.
  if (!identity.windowClass.empty()) {
    setenv("SDL_VIDEO_X11_WMCLASS", identity.windowClass.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", identity.windowClass.c_str(), 0);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = tr("cannot open a window: {1}", {SDL_GetError()});
    return nullptr;
  }
  // A display that cannot be reached makes SDL fall back to drawing off screen: a window nobody
  // sees nor can type into. Only when asked for by name is that what is wanted.
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    error = tr("cannot open a window: no display can be reached");
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlHost> host(new SdlHost);
  int scale = settings.scale;
  if (scale <= 0) {
    scale = 2;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 &&
        (desktop.w < 2 * Picture::kWidth || desktop.h < 2 * Picture::kDisplayHeight + 64))
      scale = 1;
  }
  uint32_t flags = SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  host->settings_ = std::move(settings);
  host->window_ = SDL_CreateWindow("Quintara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scale * Picture::kWidth,
                                   scale * Picture::kDisplayHeight, flags);
  if (!host->window_) {
    error = tr("cannot open a window: {1}", {SDL_GetError()});
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(host->window_, Picture::kWidth / 2, Picture::kDisplayHeight / 2);
  const int iconSize = identity.iconSize;
  if (iconSize > 0 && identity.iconRgba.size() == static_cast<size_t>(iconSize) * iconSize * 4) {
    // SDL copies the pixels into the window's property; the surface only lends them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(identity.iconRgba.data()), iconSize, iconSize, 32,
                                                           iconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
      SDL_SetWindowIcon(host->window_, icon);
      SDL_FreeSurface(icon);
    }
  }
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(host->window_, &info) && info.subsystem == SDL_SYSWM_X11) {
    host->xDisplay_ = info.info.x11.display;
    host->xConnection_ = ConnectionNumber(info.info.x11.display);
  }
#endif
  SDL_StartTextInput();
  host->present(port, true);
  if (port.profile().sound) host->sound_ = std::make_unique<SquareWave>();
  return host;
}

SdlHost::~SdlHost() {
  sound_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlHost::programStarted(const std::string& name) {
  title_ = name.empty() ? "Quintara" : "Quintara - " + name;
  titleBackAt_.reset();
  setTitle(title_);
}

void SdlHost::setTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
  talkedToX_ = true;
}

void SdlHost::showState(FrontendPort& port, const std::string& state) {
  setTitle(title_ + " - " + state);
  titleBackAt_ = port.now() + kSwitchStateShown;
}

BlinkPhase SdlHost::phaseAt(double now) const {
  bool on = std::fmod(now, 2 * kBlinkHalfPeriod) < kBlinkHalfPeriod;
  return {on, on};
}

bool SdlHost::blinkMatters(const FrontendPort& port) const {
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

void SdlHost::handle(FrontendPort& port, const SDL_Event& event) {
  // A press's own text comes as the very next event; text after anything else is new (an input
  // method's, a dead key's letter) and must be typed.
  bool dropText = std::exchange(dropText_, false);
  switch (event.type) {
    case SDL_QUIT: throw SessionEnd{0, tr("window closed")};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys held when the focus went (Alt+Tab) would never see their release.
        SDL_ResetKeyboard();
        port.setShiftState(0);
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event.window.event == SDL_WINDOWEVENT_RESTORED) {
        dirtyWindow_ = true;
      }
      return;
    case SDL_KEYDOWN: {
      port.setShiftState(shiftStateFrom(event.key.keysym.mod));
      SDL_Keycode key = event.key.keysym.sym;
      uint16_t mods = event.key.keysym.mod;
      if ((key == SDLK_F11 || key == SDLK_F12) && (mods & KMOD_CTRL) && !(mods & (KMOD_ALT | KMOD_SHIFT))) {
        if (!event.key.repeat)
          showState(port, flipSwitch(port, key == SDLK_F11 ? Switch::WriteProtection : Switch::PrinterReady));
        return;
      }
      // Alt+Enter too, as emulators have it; the PC never sees that press.
      const bool altEnter =
          (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mods & KMOD_ALT) && !(mods & (KMOD_CTRL | KMOD_SHIFT));
      if (key == SDLK_F11 || altEnter) {
        if (!event.key.repeat) switchFullscreen();
        return;
      }
      if (key == SDLK_F12) {
        if (event.key.repeat) return;
        auto file = savePicture(port);
        if (settings_.pictureSaved) settings_.pictureSaved(port, file);
        return;
      }
      auto pcKey = keyFromPress(key, event.key.keysym.mod);
      dropText_ = pcKey && pressTypesText(key);
      if (pcKey) port.pushKey(*pcKey);
      return;
    }
    case SDL_KEYUP: port.setShiftState(shiftStateFrom(event.key.keysym.mod)); return;
    case SDL_TEXTINPUT:
      if (dropText) return;
      for (const Key& k : keysFromText(event.text.text)) port.pushKey(k);
      return;
    default: return;
  }
}

void SdlHost::pump(FrontendPort& port) { service(port, Look::IfDue); }

void SdlHost::service(FrontendPort& port, Look look) {
  double time = port.now();
  // Sounds and the gate at once: a port 61h click is short.
  if (sound_) {
    sound_->schedule(port.takeSounds(), time);
    sound_->setGate(port.gateTone().value_or(0));
  } else {
    port.takeSounds();
  }
  // A polling program pumps thousands of times a second; the X server is asked at most every 10 ms,
  // and after a wait only when something woke it: a sleep on the X connection that ran out has
  // looked already.
  if (look == Look::Quiet && !talkedToX_ && time - lastEventPump_ < kQuietPumps) lastEventCheck_ = time;
  if (look == Look::Now || time - lastEventCheck_ >= kEventCheck) {
    lastEventCheck_ = lastEventPump_ = time;
    talkedToX_ = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(port, event);
    if (sound_) sound_->tidy();
  }
  if (titleBackAt_ && time >= *titleBackAt_) {
    titleBackAt_.reset();
    setTitle(title_);
  }
  present(port, false);
}

double SdlHost::nextWake(FrontendPort& port) const {
  double now = port.now();
  double wake = now + 3600;
  if (blinkMatters(port)) wake = std::min(wake, (std::floor(now / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod);
  if (port.screen().version() != shownVersion_) wake = std::min(wake, lastPresent_ + kFrame);
  if (titleBackAt_) wake = std::min(wake, *titleBackAt_);
  return wake;
}

bool SdlHost::waitFor(FrontendPort& port, double until) {
  // What wakes the sleep is taken in by the service after it. Events already read from the X
  // server but not yet taken would not wake it: then there is no sleep.
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (xDisplay_ && XEventsQueued(static_cast<Display*>(xDisplay_), QueuedAlready) > 0) return true;
#endif
  double left = until - port.now();
  if (sound_) {
    double tidyIn = sound_->tidy();
    if (tidyIn >= 0) left = std::min(left, tidyIn);
  }
  if (left <= 0) return true;
  left = std::min(left, 3600.0);
  if (xConnection_ >= 0) {
    // SDL's own wait counts whole milliseconds and often returns at once from a short one, which
    // would make a polling program spin: sleep on the X connection instead, to the microsecond.
    timespec span{static_cast<time_t>(left), static_cast<long>((left - std::floor(left)) * 1e9)};
    pollfd x{xConnection_, POLLIN, 0};
    return ppoll(&x, 1, &span, nullptr) != 0;  // a signal too: SDL may have a quit event for it
  }
  if (left < 0.01) {
    SDL_Delay(static_cast<Uint32>(std::ceil(left * 1000)));
  } else {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(left * 1000))) handle(port, event);
  }
  return true;
}

void SdlHost::waitUntil(FrontendPort& port, std::optional<double> deadline) {
  service(port, Look::IfDue);
  // A shift key alone ends it too: a program polling for ALT held sees it within the frame.
  const uint8_t shifts = port.shiftState();
  while (port.keyBufferEmpty() && port.shiftState() == shifts) {
    double now = port.now();
    if (deadline && now >= *deadline) return;
    bool woken = waitFor(port, std::min(deadline.value_or(now + 3600), nextWake(port)));
    service(port, woken ? Look::Now : Look::Quiet);
  }
}

void SdlHost::sleepUntil(FrontendPort& port, double deadline) {
  service(port, Look::IfDue);
  while (port.now() < deadline) {
    bool woken = waitFor(port, std::min(deadline, nextWake(port)));
    service(port, woken ? Look::Now : Look::Quiet);
  }
}

void SdlHost::switchFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  dirtyWindow_ = true;
}

std::filesystem::path SdlHost::savePicture(FrontendPort& port) {
  const std::filesystem::path folder = settings_.pictures.empty() ? port.diskRoot() : settings_.pictures;
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
  for (int tries = 0; tries < 10000; ++tries) {
    char name[16];
    std::snprintf(name, sizeof name, "foto%04d.png", ++pictureCount_ % 10000);
    std::filesystem::path file = folder / name;
    // a link of that name, even to nothing, is taken too: the picture never goes out of the folder
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) continue;
    return writePng(renderScreen(port.screen()), file) ? file : std::filesystem::path();
  }
  return {};
}

void SdlHost::WindowPainter::put(int x, int y, const uint32_t* pixels, int count) {
  const SdlHost& h = host;
  int top = h.rowStart_[static_cast<size_t>(y)], bottom = h.rowStart_[static_cast<size_t>(y) + 1];
  if (top == bottom) return;  // a window smaller than the picture leaves out some of its lines
  auto line = [&](int row) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<ptrdiff_t>(h.area_.y + row) * surface->pitch) +
           h.area_.x;
  };
  uint32_t format = surface->format->format;
  bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  uint32_t* first = line(top);
  for (int i = 0; i < count; ++i) {
    uint32_t p = pixels[i];
    uint32_t v = direct ? (p | 0xFF000000u)
                        : SDL_MapRGB(surface->format, static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p));
    size_t column = static_cast<size_t>(x) + static_cast<size_t>(i);
    std::fill(first + h.columnStart_[column], first + h.columnStart_[column + 1], v);
  }
  int left = h.columnStart_[static_cast<size_t>(x)], right = h.columnStart_[static_cast<size_t>(x) + static_cast<size_t>(count)];
  for (int row = top + 1; row < bottom; ++row) std::copy(first + left, first + right, line(row) + left);
}

SDL_Rect SdlHost::windowRect(const PictureRect& r) const {
  int x0 = r.x * area_.w / Picture::kWidth;
  int x1 = std::min(area_.w, ((r.x + r.w) * area_.w + Picture::kWidth - 1) / Picture::kWidth);
  int y0 = r.y * area_.h / Picture::kHeight;
  int y1 = std::min(area_.h, ((r.y + r.h) * area_.h + Picture::kHeight - 1) / Picture::kHeight);
  return {area_.x + x0, area_.y + y0, x1 - x0, y1 - y0};
}

void SdlHost::present(FrontendPort& port, bool force) {
  const Video& video = port.screen();
  const bool blinks = blinkMatters(port);
  // A polling program comes here thousands of times a second: with nothing new and nothing
  // blinking there is nothing to show, and no clock to read.
  if (!force && !dirtyWindow_ && !blinks && video.version() == shownVersion_) return;
  double now = port.now();
  BlinkPhase phase = blinks ? phaseAt(now) : shownPhase_;
  bool changed =
      video.version() != shownVersion_ || phase.characters != shownPhase_.characters || phase.cursor != shownPhase_.cursor;
  if (!force && !changed && !dirtyWindow_) return;
  if (!force && !dirtyWindow_ && now - lastPresent_ < kFrame) return;  // at most 60 a second
  lastPresent_ = now;
  talkedToX_ = true;

  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const bool whole = dirtyWindow_ || force || !everShown_;
  if (whole) {
    // Window pixel x shows picture column x * 640 / width (rows likewise): a picture column's
    // pixels start where that first reaches it.
    area_ = pictureArea(surface->w, surface->h);
    columnStart_.resize(Picture::kWidth + 1);
    rowStart_.resize(Picture::kHeight + 1);
    for (int c = 0; c <= Picture::kWidth; ++c)
      columnStart_[static_cast<size_t>(c)] = (c * area_.w + Picture::kWidth - 1) / Picture::kWidth;
    for (int r = 0; r <= Picture::kHeight; ++r)
      rowStart_[static_cast<size_t>(r)] = (r * area_.h + Picture::kHeight - 1) / Picture::kHeight;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    renderer_.invalidate();
  }
  // The renderer draws straight into the window's pixels: no picture of our own beside them.
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  WindowPainter painter{*this, surface};
  std::vector<PictureRect> rects = renderer_.update(video, phase, painter);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  shownVersion_ = video.version();
  shownPhase_ = phase;
  if (whole) {
    SDL_UpdateWindowSurface(window_);
    dirtyWindow_ = false;
    everShown_ = true;
    return;
  }
  // Only what changed goes to the window.
  std::vector<SDL_Rect> windowRects;
  windowRects.reserve(rects.size());
  for (const PictureRect& r : rects) windowRects.push_back(windowRect(r));
  if (!windowRects.empty()) SDL_UpdateWindowSurfaceRects(window_, windowRects.data(), static_cast<int>(windowRects.size()));
}

}  // namespace pc::sdl
