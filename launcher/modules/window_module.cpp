#include "launcher/modules/window_entry.hpp"

#include "packaging/icon_drawing.hpp"
#include "pc/host/sdl/sdl_host.hpp"

extern "C" __attribute__((visibility("default"))) pc::Host* quintara_open_window(pc::FrontendPort& port, std::string& error,
                                                                                 const launcher::WindowRequest& request) {
  // The class of the desktop entry and the icon of the package, so docks put the window with its
  // launcher.
  constexpr int kIconSize = 64;
  return pc::sdl::SdlHost::open(port, error,
                                {request.fullscreen,
                                 request.scale,
                                 request.pictures,
                                 request.pictureSaved,
                                 {request.windowClass, kIconSize, quintara::drawIcon(kIconSize)}})
      .release();
}
