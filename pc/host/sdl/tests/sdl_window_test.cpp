// The window front-end on a real X server (Xvfb), SDL's x11 driver and dummy audio.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/headless_host.hpp"
#include "pc/host/png/png_picture.hpp"
#include "pc/host/sdl/sdl_host.hpp"
#include "pc/host/switches.hpp"
#include "pc/machine/machine.hpp"
#include "pc/testing/headless_run.hpp"
#include "pc/testing/xvfb.hpp"

// Last: X11's macros (None, True, ...) would clash with the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// SDL's system libraries keep a few allocations for the life of the process.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the leak checker calls.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libX11.so\n"; }

namespace {

std::unique_ptr<pc::testing::Xvfb> xvfb;

class SdlWindow : public ::testing::Test {
 protected:
  SdlWindow() = default;
  // On a stepped clock machine time moves only when the test moves it, so nothing the window
  // times (a title shown for a few seconds) can run out while a loaded machine is slow.
  struct SteppedClock {};
  explicit SdlWindow(SteppedClock) : stepped(true), machine{pc::Profile{}, pc::Clock::steppedAt(10 * 3600.0), disk} {}

 public:
  static void SetUpTestSuite() { xvfb = std::make_unique<pc::testing::Xvfb>(); }
  static void TearDownTestSuite() { xvfb.reset(); }

 protected:
  void SetUp() override {
    if (!xvfb->running()) GTEST_SKIP() << xvfb->problem();
    std::string error;
    host = pc::sdl::SdlHost::open(port, error);
    ASSERT_TRUE(host) << error;
    port.attach(host.get());
  }
  void TearDown() override {
    port.attach(nullptr);
    host.reset();
  }

  // Lets the window take its events in until `done` holds, for at most 10 s of real time (a
  // loaded machine is slow, never wrong); false when it never held. On the stepped clock each
  // look is a pump with the clock moved on just enough for the window to ask the X server again.
  bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (stepped) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        port.advanceClock(0.01);
        host->pump(port);
      } else {
        machine.sleep(0.01);
      }
    }
    return true;
  }
  bool keysWaiting(size_t n) {
    return waitFor([&] { return port.keysInBuffer() >= n; });
  }
  bool altHeld() { return machine.shiftState() & pc::Keyboard::kAltBit; }

  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void pushKey(SDL_Keycode key, uint16_t mods, uint32_t type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mods;
    push(e);
  }
  void pushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    push(e);
  }
  void pushWindowEvent(uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }

  bool stepped = false;
  std::filesystem::path disk = pc::testing::freshDisk();
  pc::Machine machine{pc::Profile{}, pc::Clock::real(), disk};
  pc::FrontendPort port{machine};
  std::unique_ptr<pc::sdl::SdlHost> host;
};

// A screen with colours, box lines, accented letters, a blinking word and the cursor.
void drawKnownScreen(pc::Machine& m) {
  pc::Video& v = m.video();
  v.scrollUp(0, 0, 0, 24, 79, 0x1E);
  v.writeCell(2, 10, 0xC9, 0x1F);
  for (int c = 11; c < 60; ++c) v.writeCell(2, c, 0xCD, 0x1F);
  v.writeCell(2, 60, 0xBB, 0x1F);
  const char* text = "Perch\x82 pi\x97 citt\x85";
  for (int i = 0; text[i]; ++i) v.writeCell(4, 12 + i, static_cast<uint8_t>(text[i]), 0x4E);
  for (int i = 0; i < 6; ++i) v.writeCell(6, 12 + i, static_cast<uint8_t>("ATTENZ"[i]), 0x9F);
  for (int c = 0; c < 16; ++c) v.writeCell(24, c, 0xDB, static_cast<uint8_t>(c));
  v.setCursor(10, 20);
}

// Every pixel of the window's picture area against the picture, scaled as the window scales it.
bool windowShows(SDL_Window* window, const pc::Picture& picture, std::string& why) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (!s) return why = "no surface", false;
  SDL_Rect area = pc::sdl::pictureArea(s->w, s->h);
  auto pixel = [&](int x, int y) {
    uint32_t raw =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch)[x];
    uint8_t r, g, b;
    SDL_GetRGB(raw, s->format, &r, &g, &b);
    return static_cast<uint32_t>(r) << 16 | g << 8 | b;
  };
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) {
      uint32_t want = picture.at(x * pc::Picture::kWidth / area.w, y * pc::Picture::kHeight / area.h);
      if (pixel(area.x + x, area.y + y) != want) return why = "differs at " + std::to_string(x) + "," + std::to_string(y), false;
    }
  if (area.x > 0 && pixel(area.x - 1, area.y) != 0) return why = "no black bar", false;
  return true;
}

bool windowShowsScreen(SDL_Window* window, const pc::Video& video, std::string& why) {
  // The window may be in either blink phase.
  return windowShows(window, pc::renderScreen(video, {true, true}), why) ||
         windowShows(window, pc::renderScreen(video, {false, false}), why);
}

TEST_F(SdlWindow, F12SavesThePictureTheHeadlessRunMakesAndTheWindowShowsIt) {
  drawKnownScreen(machine);
  std::string why;
  EXPECT_TRUE(waitFor([&] { return windowShowsScreen(host->window(), machine.video(), why); })) << why;
  pushKey(SDLK_F12, 0);
  ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(disk / "foto0001.png"); })) << "no F12 picture in the disk folder";
  EXPECT_TRUE(port.keyBufferEmpty());  // F12 is the window's, not the program's
  auto fromWindow = pc::readPng(disk / "foto0001.png");
  ASSERT_TRUE(fromWindow) << "no F12 picture in the disk folder";

  auto out = pc::testing::freshDisk();
  pc::Machine headless(pc::Profile{}, pc::Clock::virtualAt(0), out);
  pc::HeadlessHost::Options options;
  options.writePicture = [](const pc::Video& screen, const std::filesystem::path& f) {
    std::string problem;
    pc::writePng(pc::renderScreen(screen), f, &problem);
    return problem;
  };
  pc::HeadlessHost headlessHost(pc::headless::parseKeyScript("picture:" + (out / "screen.png").string()), options);
  pc::FrontendPort(headless).attach(&headlessHost);
  drawKnownScreen(headless);
  headless.keyWaiting();
  auto fromHeadless = pc::readPng(out / "screen.png");
  ASSERT_TRUE(fromHeadless);
  EXPECT_TRUE(*fromWindow == *fromHeadless) << "the F12 picture differs from the headless one";

  EXPECT_TRUE(windowShowsScreen(host->window(), machine.video(), why)) << why;
  EXPECT_FALSE(windowShows(host->window(), pc::Picture{}, why)) << "the comparison sees nothing";
  // A change reaches the window; then a wider window shows the picture between black bars.
  machine.video().writeCell(12, 30, 'Q', 0x2F);
  EXPECT_TRUE(waitFor([&] { return windowShowsScreen(host->window(), machine.video(), why); })) << why;
  SDL_SetWindowSize(host->window(), 1500, 1000);
  EXPECT_TRUE(waitFor([&] {
    SDL_Surface* surface = SDL_GetWindowSurface(host->window());
    return surface && surface->w == 1500 && windowShowsScreen(host->window(), machine.video(), why);
  })) << why;
}

TEST_F(SdlWindow, KeysTextAltAndFocus) {
  pushKey(SDLK_LALT, KMOD_LALT);
  EXPECT_TRUE(waitFor([&] { return altHeld(); })) << "ALT held shows in the shift state";
  pushKey(SDLK_a, KMOD_LALT);
  pushText("a");  // the text of the same press is not typed again
  pushText("\xC3\xA8");
  pushKey(SDLK_END, KMOD_LCTRL);
  EXPECT_TRUE(keysWaiting(3));
  EXPECT_EQ(machine.pollKey(), (pc::Key{0, 30}));
  EXPECT_EQ(machine.pollKey(), (pc::Key{0x8A, 0}));
  EXPECT_EQ(machine.pollKey(), (pc::Key{0, 117}));
  EXPECT_FALSE(machine.pollKey());
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(waitFor([&] { return !altHeld(); })) << "ALT must not stay down after the focus went";
}

TEST_F(SdlWindow, TextThatComesOnItsOwnAfterAKeyIsTyped) {
  // An input method or a dead key sends the letter as text alone, after the keys before it.
  pushKey(SDLK_RETURN, 0);
  pushKey(SDLK_RETURN, 0, SDL_KEYUP);
  pushText("\xC3\xA0");
  pushKey(SDLK_ESCAPE, 0);
  pushText("\xC3\xB9");
  EXPECT_TRUE(keysWaiting(4));
  EXPECT_EQ(machine.pollKey(), (pc::Key{13, 28}));
  EXPECT_EQ(machine.pollKey(), (pc::Key{0x85, 0}));
  EXPECT_EQ(machine.pollKey(), (pc::Key{27, 1}));
  EXPECT_EQ(machine.pollKey(), (pc::Key{0x97, 0}));
  EXPECT_FALSE(machine.pollKey());
}

// Keys typed on the X server, through SDL's own handling of them.
class SdlWindowRealKeys : public SdlWindow {
 protected:
  using SdlWindow::SdlWindow;
  void SetUp() override {
    SdlWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    x = XOpenDisplay(nullptr);
    ASSERT_TRUE(x);
    int event, error, major, minor;
    if (!XTestQueryExtension(x, &event, &error, &major, &minor)) GTEST_SKIP() << "the X server has no XTEST";
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(host->window(), &info));
    XSetInputFocus(x, info.info.x11.window, RevertToParent, CurrentTime);
    XSync(x, False);
    ASSERT_TRUE(waitFor([&] { return SDL_GetWindowFlags(host->window()) & SDL_WINDOW_INPUT_FOCUS; })) << "no focus";
  }
  void TearDown() override {
    if (x) XCloseDisplay(x);
    SdlWindow::TearDown();
  }
  void key(KeySym sym, bool down) {
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, sym), down, CurrentTime);
    XSync(x, False);
  }
  void tap(KeySym sym) { key(sym, true), key(sym, false); }
  // The keys the program gets for what was typed: all there are once `expected` have come (any
  // more that come later show in the next call).
  std::vector<pc::Key> received(size_t expected) {
    keysWaiting(expected);
    std::vector<pc::Key> keys;
    while (auto k = machine.pollKey()) keys.push_back(*k);
    return keys;
  }
  Display* x = nullptr;
};

TEST_F(SdlWindowRealKeys, TypedKeysArriveAsThePcs) {
  tap(XK_a);
  key(XK_Shift_L, true), tap(XK_b), key(XK_Shift_L, false);
  tap(XK_Return);
  tap(XK_F10);
  EXPECT_EQ(received(4), (std::vector<pc::Key>{{'a', 30}, {'B', 48}, {13, 28}, {0, 68}}));

  key(XK_Alt_L, true);
  EXPECT_TRUE(waitFor([&] { return altHeld(); })) << "ALT held";
  tap(XK_a);
  tap(XK_F10);
  key(XK_Alt_L, false);
  EXPECT_EQ(received(2), (std::vector<pc::Key>{{0, 30}, {0, 113}})) << "Alt+A and Alt+F10, and no text typed";
  EXPECT_TRUE(waitFor([&] { return !altHeld(); })) << "ALT let go";

  key(XK_Control_L, true), tap(XK_End), key(XK_Control_L, false);
  key(XK_Shift_L, true), tap(XK_Tab), key(XK_Shift_L, false);
  EXPECT_EQ(received(2), (std::vector<pc::Key>{{0, 117}, {0, 15}}));

  // The keypad: cursor keys with NumLock off, digits with it on.
  tap(XK_KP_Up);
  tap(XK_KP_Home);
  tap(XK_Num_Lock);
  tap(XK_KP_8);
  tap(XK_Num_Lock);
  EXPECT_EQ(received(3), (std::vector<pc::Key>{{0, 72}, {0, 71}, {'8', 72}}));
}

TEST_F(SdlWindowRealKeys, AccentedLettersArriveInCodePage437) {
  // Put the Italian letters on spare keys of the server's keyboard.
  int low, high;
  XDisplayKeycodes(x, &low, &high);
  const KeySym letters[] = {XK_agrave, XK_egrave, XK_eacute, XK_igrave, XK_ograve, XK_ugrave};
  std::vector<KeyCode> codes;
  for (int code = high; code >= low && codes.size() < 6; --code) {
    int n = 0;
    KeySym* syms = XGetKeyboardMapping(x, static_cast<KeyCode>(code), 1, &n);
    bool spare = true;
    for (int i = 0; i < n; ++i) spare &= syms[i] == NoSymbol;
    XFree(syms);
    if (!spare) continue;
    KeySym sym = letters[codes.size()];
    XChangeKeyboardMapping(x, code, 1, &sym, 1);
    codes.push_back(static_cast<KeyCode>(code));
  }
  ASSERT_EQ(codes.size(), 6u);
  XSync(x, False);
  // The window takes the new mapping in when it comes: until the first key types its letter.
  ASSERT_TRUE(waitFor([&] {
    XTestFakeKeyEvent(x, codes[0], True, CurrentTime);
    XTestFakeKeyEvent(x, codes[0], False, CurrentTime);
    XSync(x, False);
    machine.sleep(0.02);
    bool mapped = false;
    while (auto k = machine.pollKey()) mapped |= k->ch == 0x85;
    return mapped;
  })) << "the new keyboard mapping never reached the window";
  machine.sleep(0.05);
  while (machine.pollKey()) {
  }  // a probe that came late
  for (KeyCode c : codes) {
    XTestFakeKeyEvent(x, c, True, CurrentTime);
    XTestFakeKeyEvent(x, c, False, CurrentTime);
  }
  XSync(x, False);
  auto keys = received(6);
  std::vector<uint8_t> chars;
  chars.reserve(keys.size());
  for (const auto& k : keys) chars.push_back(k.ch);
  EXPECT_EQ(chars, (std::vector<uint8_t>{0x85, 0x8A, 0x82, 0x8D, 0x95, 0x97}));
}

class SdlWindowSteppedClock : public SdlWindowRealKeys {
 protected:
  SdlWindowSteppedClock() : SdlWindowRealKeys(SteppedClock{}) {}
};

TEST_F(SdlWindowSteppedClock, CtrlF11AndCtrlF12FlipTheSwitchesAndTheTitleSaysSoForAWhile) {
  host->programStarted("menu");
  auto title = [&] { return std::string(SDL_GetWindowTitle(host->window())); };
  key(XK_Control_L, true), tap(XK_F11), key(XK_Control_L, false);
  EXPECT_TRUE(waitFor([&] { return machine.disk().writeProtected(); }));
  EXPECT_EQ(title(), "Quintara - menu - disk write-protected");
  key(XK_Control_L, true), tap(XK_F12), key(XK_Control_L, false);
  EXPECT_TRUE(waitFor([&] { return !machine.printer().ready(); }));
  EXPECT_EQ(title(), "Quintara - menu - printer not ready");
  EXPECT_FALSE(SDL_GetWindowFlags(host->window()) & SDL_WINDOW_FULLSCREEN);
  EXPECT_TRUE(received(0).empty()) << "no key for the program";
  // the title stays a few seconds of machine time, then goes back
  port.advanceClock(pc::kSwitchStateShown - 0.5);
  host->pump(port);
  EXPECT_EQ(title(), "Quintara - menu - printer not ready");
  port.advanceClock(0.5);
  host->pump(port);
  EXPECT_EQ(title(), "Quintara - menu");
  key(XK_Control_L, true), tap(XK_F11), key(XK_Control_L, false);
  EXPECT_TRUE(waitFor([&] { return !machine.disk().writeProtected(); }));
  EXPECT_EQ(title(), "Quintara - menu - disk not write-protected");
}

TEST_F(SdlWindow, F11AndAltEnterSwitchFullScreenAndBack) {
  struct Press {
    SDL_Keycode key;
    uint16_t mods;
  } presses[] = {{SDLK_F11, 0}, {SDLK_RETURN, KMOD_LALT}, {SDLK_KP_ENTER, KMOD_RALT}};
  for (const auto& p : presses) {
    SCOPED_TRACE(SDL_GetKeyName(p.key));
    pushKey(p.key, p.mods);
    EXPECT_TRUE(waitFor([&] { return SDL_GetWindowFlags(host->window()) & SDL_WINDOW_FULLSCREEN; }));
    std::string why;
    EXPECT_TRUE(waitFor([&] { return windowShowsScreen(host->window(), machine.video(), why); })) << why;
    pushKey(p.key, p.mods);
    EXPECT_TRUE(waitFor([&] { return !(SDL_GetWindowFlags(host->window()) & SDL_WINDOW_FULLSCREEN); }));
    EXPECT_TRUE(port.keyBufferEmpty());
  }
  // Enter alone is the program's
  pushKey(SDLK_RETURN, 0);
  EXPECT_TRUE(keysWaiting(1));
}

TEST_F(SdlWindow, StartsFullScreenOrAtAScaleAndF12SavesIntoThePicturesFolder) {
  port.attach(nullptr);
  host.reset();
  const auto pictures = pc::testing::freshDisk() / "Immagini" / "Quintara";  // made with the first picture
  std::vector<std::filesystem::path> told;
  std::string error;
  host = pc::sdl::SdlHost::open(
      port, error, {false, 1, pictures, [&](pc::FrontendPort&, const std::filesystem::path& f) { told.push_back(f); }});
  ASSERT_TRUE(host) << error;
  port.attach(host.get());
  int w = 0, h = 0;
  SDL_GetWindowSize(host->window(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  pushKey(SDLK_F12, 0);
  ASSERT_TRUE(waitFor([&] { return !told.empty(); }));
  EXPECT_EQ(told, std::vector<std::filesystem::path>{pictures / "foto0001.png"});
  EXPECT_TRUE(pc::readPng(pictures / "foto0001.png"));
  EXPECT_FALSE(std::filesystem::exists(disk / "foto0001.png"));

  port.attach(nullptr);
  host.reset();
  host = pc::sdl::SdlHost::open(port, error, {true, 0, pictures, nullptr});
  ASSERT_TRUE(host) << error;
  port.attach(host.get());
  EXPECT_TRUE(waitFor([&] { return SDL_GetWindowFlags(host->window()) & SDL_WINDOW_FULLSCREEN; }));
}

TEST_F(SdlWindow, TheTitleNamesTheProgramAndClosingEndsTheSession) {
  host->programStarted("torvino");
  EXPECT_STREQ(SDL_GetWindowTitle(host->window()), "Quintara - torvino");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_THROW(machine.readKey(), pc::SessionEnd);
}

TEST(SdlWithoutDisplay, ADisplayThatCannotBeReachedIsNoWindow) {
  setenv("DISPLAY", ":9753", 1);  // no server there
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  pc::Machine machine{pc::Profile{}, pc::Clock::real(), pc::testing::freshDisk()};
  pc::FrontendPort port(machine);
  std::string error;
  auto host = pc::sdl::SdlHost::open(port, error);
  EXPECT_FALSE(host) << "a window shown nowhere";
  EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
}

}  // namespace
