// The terminal front-end in a sixel terminal: xterm as a VT340 under Xvfb runs bremola, XTest types
// the keys of a titration, and the xterm window is read back and compared with the headless
// picture of the same screen, scaled as the front-end scales it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "pc/host/png/png_picture.hpp"
#include "pc/host/render.hpp"
#include "pc/host/terminal/picture_writer.hpp"
#include "pc/testing/headless_run.hpp"
#include "pc/testing/outside_tool.hpp"
#include "pc/testing/xvfb.hpp"
// Last: Xlib's macros (None, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
constexpr int kCols = 100, kRows = 40;

std::filesystem::path diskWithElements() {
  auto disk = pc::testing::freshDisk();
  std::filesystem::copy_file(std::filesystem::path(QUINTARA_SOURCE_DATA) / "pesoatom.dat", disk / "pesoatom.dat");
  return disk;
}

Window findXterm(Display* d) {
  Window root = DefaultRootWindow(d), parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, root, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) {
      XClassHint hint{};
      if (XGetClassHint(d, children[i], &hint)) {
        if (hint.res_class && std::string(hint.res_class) == "XTerm") found = children[i];
        XFree(hint.res_name);
        XFree(hint.res_class);
      }
    }
    XFree(children);
  }
  return found;
}

uint32_t nearestTextColour(unsigned long pixel) {
  uint32_t best = 0;
  int bestDistance = 1 << 30;
  for (uint32_t c : pc::textPalette()) {
    int d = 0;
    for (int shift : {16, 8, 0}) d += std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(c >> shift & 0xFF));
    if (d < bestDistance) bestDistance = d, best = c;
  }
  return best;
}

TEST(TerminalInXterm, BremolasTitrationCurveShowsAsASixelPicture) {
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingProgram("xterm", "xterm"));
  const std::string keys = "\"2\" \"1\" \"25\" Enter \".1\" Enter \"50\" Enter \".1\" Enter Space Space";

  // The headless picture of the curve.
  auto headlessDisk = diskWithElements();
  std::ofstream(headlessDisk / "keys.txt") << keys << " picture:" << (headlessDisk / "curve.png").string() << "\n";
  std::string command = std::string(QUINTARA) + " --keys=" + (headlessDisk / "keys.txt").string() +
                        " --disk=" + headlessDisk.string() + " run bremola > /dev/null";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;  // 3: it waits for the next key
  auto expected = pc::readPng(headlessDisk / "curve.png");
  ASSERT_TRUE(expected);

  pc::testing::Xvfb xvfb;
  ASSERT_TRUE(xvfb.running()) << xvfb.problem();
  Display* d = XOpenDisplay(xvfb.display().c_str());
  ASSERT_NE(d, nullptr);
  auto disk = diskWithElements();
  std::string geometry = std::to_string(kCols) + "x" + std::to_string(kRows), diskArg = "--disk=" + disk.string();
  // A window read before it is mapped is an X error, not the end of the test.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  pid_t xterm = fork();
  if (xterm == 0) {
    execlp("xterm", "xterm", "-ti", "vt340", "-geometry", geometry.c_str(), "-xrm", "XTerm*internalBorder: 0", "-e", QUINTARA,
           "--frontend=terminal", diskArg.c_str(), "run", "bremola", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Ended however the test ends, so no xterm outlives it.
  struct Ended {
    pid_t pid;
    ~Ended() {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  } ended{xterm};
  // Each wait is for what the test expects to see; its bound only says when to give up.
  auto waitFor = [](const auto& done) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  };
  Window w = 0;
  ASSERT_TRUE(waitFor([&] { return (w = findXterm(d)) != 0; })) << "no xterm window";
  // quintara asks the terminal, then shows its first screen: once it shows, the terminal is raw
  // and keys typed are held for the program
  auto snapshot = [&] {
    std::vector<unsigned long> pixels;
    XWindowAttributes wa{};
    if (!XGetWindowAttributes(d, w, &wa) || wa.map_state != IsViewable) return pixels;
    if (XImage* image =
            XGetImage(d, w, 0, 0, static_cast<unsigned>(wa.width), static_cast<unsigned>(wa.height), AllPlanes, ZPixmap)) {
      for (int y = 0; y < wa.height; y += 4)
        for (int x = 0; x < wa.width; x += 4) pixels.push_back(XGetPixel(image, x, y));
      XDestroyImage(image);
    }
    return pixels;
  };
  // an empty xterm is one colour; bremola's menu has its frame, text and background colours
  ASSERT_TRUE(waitFor([&] {
    auto now = snapshot();
    std::sort(now.begin(), now.end());
    return std::unique(now.begin(), now.end()) - now.begin() >= 3;
  })) << "bremola's first screen never showed in the xterm";
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  // The whole titration typed at once: the front-end holds keys typed ahead, and bremola drops
  // none of these, so each arrives when the program looks for it.
  for (KeySym sym : {XK_2, XK_1, XK_2, XK_5, XK_Return, XK_period, XK_1, XK_Return, XK_5, XK_0, XK_Return, XK_period, XK_1,
                     XK_Return, XK_space, XK_space}) {
    KeyCode code = XKeysymToKeycode(d, sym);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
  }
  XSync(d, False);

  XWindowAttributes a{};
  XGetWindowAttributes(d, w, &a);
  pc::terminal::PixelArea area{kCols, kRows, a.width / kCols, a.height / kRows};
  pc::terminal::PictureLayout l = pc::terminal::layoutPicture(area, 1);
  // The curve and its axes (the clock, on the right, shows real time in xterm).
  int width = l.width * 400 / 640, height = l.height * 320 / 400, wrong = width * height;
  waitFor([&] {
    XImage* image = XGetImage(d, w, l.col * area.cellWidth, l.row * area.cellHeight, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return false;
    wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        wrong += nearestTextColour(XGetPixel(image, x, y)) != expected->at(x * 640 / l.width, y * 400 / l.height);
    XDestroyImage(image);
    return wrong == 0;
  });
  EXPECT_EQ(wrong, 0) << "pixels unlike the headless picture, of " << width * height;

  XCloseDisplay(d);
}

}  // namespace
