#include "launcher/frontends.hpp"

#include <cstdlib>

#include "pc/host/messages.hpp"
#include "pc/host/png/png_picture.hpp"
#include "pc/host/render.hpp"
#include "pc/host/terminal/terminal_host.hpp"
#ifdef QUINTARA_HAS_SDL
#include "packaging/icon_drawing.hpp"
#include "pc/host/sdl/sdl_host.hpp"
#endif

namespace launcher {

bool frontendBuilt(Frontend frontend) {
#ifdef QUINTARA_HAS_SDL
  if (frontend == Frontend::Sdl) return true;
#endif
  return frontend == Frontend::Headless || frontend == Frontend::Terminal;
}

std::string frontendName(Frontend frontend) {
  switch (frontend) {
    case Frontend::Sdl: return "sdl";
    case Frontend::Terminal: return "terminal";
    case Frontend::Headless: break;
  }
  return "headless";
}

Frontend defaultFrontend() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool hasDisplay = (display && *display) || (wayland && *wayland);
  if (hasDisplay && frontendBuilt(Frontend::Sdl)) return Frontend::Sdl;
  if (frontendBuilt(Frontend::Terminal)) return Frontend::Terminal;
  return Frontend::Headless;
}

std::unique_ptr<pc::Host> makeInteractiveHost(Frontend frontend, pc::FrontendPort& port, std::string& error,
                                              InteractiveSettings settings) {
#ifdef QUINTARA_HAS_SDL
  if (frontend == Frontend::Sdl) {
    // The class of the desktop entry and the icon of the package, so docks put the window with
    // its launcher.
    constexpr int kIconSize = 64;
    return pc::sdl::SdlHost::open(port, error,
                                  {settings.fullscreen, settings.scale, settings.pictures, std::move(settings.pictureSaved),
                                   {QUINTARA_APP_ID, kIconSize, quintara::drawIcon(kIconSize)}});
  }
#endif
  if (frontend == Frontend::Terminal) return pc::terminal::TerminalHost::open(port, error, settings.terminalGraphics);
  error = pc::tr("the {1} front-end is not built into this quintara", {frontendName(frontend)});
  return nullptr;
}

std::string writePicture(const pc::Video& screen, const std::string& file) {
  std::string problem;
  pc::writePng(pc::renderScreen(screen), file, &problem);
  return problem;
}

}  // namespace launcher
