#include "launcher/frontends.hpp"

#include <cstdlib>

#include "pc/frontends/png/png_picture.hpp"
#include "pc/render.hpp"

namespace launcher {

bool frontendBuilt(const std::string& name) { return name == "headless"; }

std::string defaultFrontend() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool hasDisplay = (display && *display) || (wayland && *wayland);
  if (hasDisplay && frontendBuilt("sdl")) return "sdl";
  if (frontendBuilt("terminal")) return "terminal";
  return "headless";
}

std::unique_ptr<pc::Host> makeInteractiveHost(const std::string& name, pc::Machine&, std::string& error) {
  error = "the " + name + " front-end is not built into this quintara";
  return nullptr;
}

bool writePicture(const pc::Machine& machine, const std::string& file) {
  return pc::writePng(pc::renderScreen(machine.video()), file);
}

}  // namespace launcher
