#include "launcher/frontends.hpp"

#include <cstdlib>

#include "pc/host/png/png_picture.hpp"
#include "pc/host/terminal/terminal_host.hpp"
#include "pc/host/render.hpp"
#ifdef QUINTARA_HAS_SDL
#include "packaging/icon_drawing.hpp"
#include "pc/host/sdl/sdl_host.hpp"
#endif

namespace launcher {

bool frontendBuilt(const std::string& name) {
#ifdef QUINTARA_HAS_SDL
  if (name == "sdl") return true;
#endif
  return name == "headless" || name == "terminal";
}

std::string defaultFrontend() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool hasDisplay = (display && *display) || (wayland && *wayland);
  if (hasDisplay && frontendBuilt("sdl")) return "sdl";
  if (frontendBuilt("terminal")) return "terminal";
  return "headless";
}

std::unique_ptr<pc::Host> makeInteractiveHost(const std::string& name, pc::FrontendPort& port, std::string& error,
                                              const std::string& terminalGraphics) {
#ifdef QUINTARA_HAS_SDL
  if (name == "sdl") {
    // The class of the desktop entry and the icon of the package, so docks put the window with
    // its launcher.
    constexpr int kIconSize = 64;
    return pc::sdl::SdlHost::open(port, error, {QUINTARA_APP_ID, kIconSize, quintara::drawIcon(kIconSize)});
  }
#endif
  if (name == "terminal")
    return pc::terminal::TerminalHost::open(
        port, error, pc::terminal::graphicsChoiceNamed(terminalGraphics).value_or(pc::terminal::GraphicsChoice::Auto));
  error = "the " + name + " front-end is not built into this quintara";
  return nullptr;
}

bool writePicture(const pc::Video& screen, const std::string& file) {
  return pc::writePng(pc::renderScreen(screen), file);
}

}  // namespace launcher
