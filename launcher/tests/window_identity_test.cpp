// quintara's window on an X server of its own (Xvfb), as a dock sees it: the class it matches with
// the desktop entry's StartupWMClass, and the icon.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "packaging/icon_drawing.hpp"
#include "pc/testing/headless_run.hpp"
#include "pc/testing/xvfb.hpp"

// Last: X11's macros would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

// The value on the first line that begins with the key and "=", or "" when there is no such line
// or the file does not open. The "=" keeps a longer key with the same start from matching.
std::string desktopEntryValue(const std::string& key) {
  std::ifstream in(QUINTARA_DESKTOP_ENTRY);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return "";
}

// The first top-level window that has a class: SDL's, the only client of this server.
std::optional<Window> classedWindow(Display* x) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::optional<Window> found;
  if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count && !found; ++i) {
    XClassHint hint{};
    // Xlib allocates both strings of the hint. Only the window's id is kept, so they are freed at
    // once.
    if (XGetClassHint(x, children[i], &hint)) {
      found = children[i];
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
  }
  if (children) XFree(children);
  return found;
}

// _NET_WM_ICON: width, height, then each pixel as 0xAARRGGBB, one per long.
std::vector<unsigned long> windowIcon(Display* x, Window w) {
  Atom icon = XInternAtom(x, "_NET_WM_ICON", False);
  Atom type;
  int format;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> out;
  // The length is counted in 32-bit units, so this reads up to 1,048,576 items; a 256 by 256 icon
  // needs 65,538. A window without the property gives format 0 and so an empty result, which the
  // caller takes as "not yet".
  if (XGetWindowProperty(x, w, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &items, &left, &data) == Success && data &&
      format == 32) {
    // Xlib hands over format 32 data as an array of long, 8 bytes each on 64-bit Linux, so reading
    // it as 32-bit integers would go out of step.
    auto* longs = reinterpret_cast<unsigned long*>(data);
    out.assign(longs, longs + items);
  }
  if (data) XFree(data);
  return out;
}

// Starts the launcher on the private server, polls until its window and icon appear, copies what
// is needed and ends the process. The class and icon are judged only after that, so a failure
// there leaves no child running.
TEST(LauncherWindow, HasTheDesktopEntrysClassAndTheIcon) {
  pc::testing::Xvfb xvfb;
  if (!xvfb.running()) GTEST_SKIP() << xvfb.problem();
  const std::string wmClass = desktopEntryValue("StartupWMClass");
  ASSERT_FALSE(wmClass.empty()) << "no StartupWMClass in " << QUINTARA_DESKTOP_ENTRY;

  auto home = pc::testing::freshDisk();
  std::vector<std::string> args{QUINTARA, "run", "mamma", "--frontend=sdl", "--sound=off", "--disk=" + (home / "disk").string()};
  // This is the child's whole environment: nothing is inherited, so the desktop and settings of
  // whoever runs the test play no part.
  std::vector<std::string> env{"DISPLAY=" + xvfb.display(),
                               "SDL_VIDEODRIVER=x11",
                               "SDL_AUDIODRIVER=dummy",
                               "HOME=" + home.string(),
                               "XDG_CONFIG_HOME=" + (home / "config").string(),
                               "ASAN_OPTIONS=detect_leaks=0"};
  // posix_spawn takes arrays of pointers that end in null. They point into the strings of args and
  // env, so neither vector may change before the spawn.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);

  Display* x = XOpenDisplay(xvfb.display().c_str());
  ASSERT_NE(x, nullptr);
  std::optional<Window> window;
  // One deadline serves both waits: a window that takes 15 seconds leaves 5 for its icon.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!(window = classedWindow(x)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::vector<unsigned long> icon;
  XClassHint hint{};
  // Asked while the process lives, since its window goes when it ends.
  bool classed = window && XGetClassHint(x, *window, &hint);
  // SDL sets the icon right after it makes the window: give it a moment.
  while (window && icon.empty() && std::chrono::steady_clock::now() < deadline) {
    icon = windowIcon(x, *window);
    if (icon.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGTERM);
  // Reaps the child, so no zombie is left behind.
  waitpid(pid, nullptr, 0);

  ASSERT_TRUE(window) << "no window with a class appeared";
  ASSERT_TRUE(classed);
  EXPECT_EQ(hint.res_class, wmClass);
  EXPECT_EQ(hint.res_name, wmClass);
  XFree(hint.res_name);
  XFree(hint.res_class);
  XCloseDisplay(x);

  ASSERT_GE(icon.size(), 2u) << "the window has no icon";
  const int size = static_cast<int>(icon[0]);
  ASSERT_EQ(icon[1], icon[0]);
  ASSERT_GE(size, 32);
  // Exactly one square image: a size of 64 gives 2 + 4096 = 4098 items. A second size in the
  // property would fail here.
  ASSERT_EQ(icon.size(), 2u + static_cast<size_t>(size) * size);
  const std::vector<uint8_t> drawn = quintara::drawIcon(size);
  // Differences are counted rather than asserted one by one, so a wrong icon gives one message and
  // not thousands.
  int differing = 0;
  for (int i = 0; i < size * size; ++i) {
    const uint8_t* p = &drawn[static_cast<size_t>(i) * 4];
    // The drawing holds red, green, blue, alpha bytes, and the property wants alpha on top: 10 20
    // 30 FF in hex becomes 0xFF102030.
    unsigned long argb = static_cast<unsigned long>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
    // Only the low 32 bits carry the pixel. In a 64-bit long the upper half may be filled with the
    // sign bit, which is set for an opaque pixel.
    differing += (icon[2 + i] & 0xFFFFFFFFul) != argb;
  }
  EXPECT_EQ(differing, 0) << "pixels of the window's icon that are not the package's icon";
}

}  // namespace
