#include "torvino/torvino.hpp"

#include "torvino/commands.hpp"
#include "torvino/session.hpp"
#include "torvino/ui/help.hpp"
#include "torvino/ui/title_screen.hpp"
#include "torvino/ui/video_mode.hpp"

namespace torvino {

int run(pc::Machine& machine) {
  Session session(machine);
  auto& ui = session.ui;
  ui.useColours(ui::setUpVideo(machine));
  ui.screen.clearRows(0, 24, ui.colours.main());
  ui.bar.drawNormal();
  ui::showTitleScreen(ui);
  auto outsideViews = [&ui] {
    ui.keys.setHelp([&ui] { ui::generalHelp(ui); });
    ui.bar.setViewActive(false);
  };
  for (;;) {
    outsideViews();
    auto event = ui.bar.waitForCommand();
    if (event.kind != ui::MenuBar::Event::Chosen) continue;
    ui::Command command = event.command;
    // a view hands back the command chosen inside it that must run out here
    while (auto handedBack = runCommand(session, command)) {
      outsideViews();
      command = *handedBack;
      // out of the view, its menus go with it (a view run next puts its own back)
      ui.bar.setView(ui::View::None);
      ui.bar.drawNormal();
    }
    if (command == ui::Command::Colour || command == ui::Command::Monochrome) ui::showTitleScreen(ui);
  }
}

}  // namespace torvino
