#include "torvino/torvino.hpp"

#include "torvino/colour_switch.hpp"
#include "torvino/commands.hpp"
#include "torvino/help_windows.hpp"
#include "torvino/session.hpp"
#include "torvino/title_screen.hpp"
#include "torvino/video_mode.hpp"

namespace torvino {

int run(pc::Machine& machine) {
  Session session(machine);
  auto& ui = session.ui;
  useColours(session, setUpVideo(machine));
  ui.screen.clearRows(0, 24, ui.colours.main());
  ui.bar.drawNormal();
  showTitleScreen(ui);
  auto outsideViews = [&ui] {
    ui.keys.setHelp([&ui] { generalHelp(ui); });
    ui.bar.setViewActive(false);
  };
  for (;;) {
    outsideViews();
    auto event = ui.bar.waitForCommand();
    if (event.kind != ui::MenuBar::Event::Chosen) continue;
    Command command = commandOf(event);
    // a view hands back the command chosen inside it that must run out here
    while (auto handedBack = runCommand(session, command)) {
      outsideViews();
      command = *handedBack;
      // out of the view, its menus go with it (a view run next puts its own back)
      showMenusFor(session, View::None);
      ui.bar.drawNormal();
    }
    if (command == Command::Colour || command == Command::Monochrome) showTitleScreen(ui);
  }
}

}  // namespace torvino
