/*
 * Chooses the front-end for a session and builds its host. The terminal host is called directly,
 * while the window and the sixel encoder come from modules that moduleFunction looks up by name. A
 * caller can ask frontendModuleMissing about the window module before makeInteractiveHost tries to
 * open it.
 */
#include "launcher/frontends.hpp"

#include <cstdlib>

#include "launcher/module_loader.hpp"
#include "launcher/modules/sixel_entry.hpp"
#include "launcher/modules/window_entry.hpp"
#include "pc/host/messages.hpp"
#include "pc/host/terminal/terminal_host.hpp"

namespace launcher {

namespace {

std::string whatNeedsTheWindowModule() { return pc::tr("the window"); }

}  // namespace

// For Sdl, true means only that the code opening the window was compiled in; its module may still
// be absent.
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

std::string frontendModuleMissing(Frontend frontend) {
  if (frontend != Frontend::Sdl) return {};
  return moduleMissing(moduleFolder(), kWindowModule, whatNeedsTheWindowModule());
}

Frontend defaultFrontend() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as no display.
  bool hasDisplay = (display && *display) || (wayland && *wayland);
  if (hasDisplay && frontendBuilt(Frontend::Sdl)) return Frontend::Sdl;
  if (frontendBuilt(Frontend::Terminal)) return Frontend::Terminal;
  return Frontend::Headless;
}

std::unique_ptr<pc::Host> makeInteractiveHost(Frontend frontend, pc::FrontendPort& port, std::string& error,
                                              InteractiveSettings settings) {
#ifdef QUINTARA_HAS_SDL
  if (frontend == Frontend::Sdl) {
    auto* open = moduleFunction<OpenWindow>(kWindowModule, kWindowEntry, whatNeedsTheWindowModule(), error);
    if (!open) return nullptr;
    // The module's entry returns a raw pointer, owned from here on; a null one stays null for the
    // caller to test.
    return std::unique_ptr<pc::Host>(
        open(port, error,
             {settings.fullscreen, settings.scale, settings.pictures, std::move(settings.pictureSaved), QUINTARA_APP_ID}));
  }
#endif
  if (frontend == Frontend::Terminal) {
    // Passed as a function, so this lookup runs only if the terminal host calls it; a failed
    // lookup gives a null encoder.
    auto sixel = [](std::string& problem) -> std::unique_ptr<pc::terminal::BandEncoder> {
      auto* make = moduleFunction<MakeSixelEncoder>(kSixelModule, kSixelEntry, pc::tr("sixel pictures"), problem);
      return std::unique_ptr<pc::terminal::BandEncoder>(make ? make() : nullptr);
    };
    return pc::terminal::TerminalHost::open(port, error, settings.terminalGraphics, sixel);
  }
  // Headless ends here, and so does Sdl in a build without QUINTARA_HAS_SDL.
  error = pc::tr("the {1} front-end is not built into this quintara", {frontendName(frontend)});
  return nullptr;
}

}  // namespace launcher
