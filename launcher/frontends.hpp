#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "launcher/options.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/host.hpp"

namespace launcher {

// Whether the front-end is built into this quintara.
bool frontendBuilt(Frontend frontend);
std::string frontendName(Frontend frontend);
// Why the front-end's module cannot be had, in one line; empty when it needs none or it is there.
std::string frontendModuleMissing(Frontend frontend);
// The default: the window where there is a display, else the terminal.
Frontend defaultFrontend();

// How a window or a terminal is to start.
struct InteractiveSettings {
  pc::terminal::GraphicsChoice terminalGraphics = pc::terminal::GraphicsChoice::Auto;
  bool fullscreen = false;
  int scale = 0;
  std::filesystem::path pictures;
  std::function<void(pc::FrontendPort&, const std::filesystem::path&)> pictureSaved;
};
// A window or terminal host for the machine behind the port; null with `error` set when it cannot
// start.
std::unique_ptr<pc::Host> makeInteractiveHost(Frontend frontend, pc::FrontendPort& port, std::string& error,
                                              InteractiveSettings settings = {});

}  // namespace launcher
