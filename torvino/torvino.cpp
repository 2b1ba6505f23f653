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
  for (;;) {
    ui.keys.setHelp([&ui] { ui::generalHelp(ui); });
    ui.bar.setViewActive(false);
    auto event = ui.bar.waitForCommand();
    if (event.kind == ui::MenuBar::Event::Command && ui.bar.commandChosen()) {
      int menu = ui.bar.shownMenu();
      int item = ui.bar.selectedItem();
      while (runCommand(session, menu, item)) {
        menu = ui.bar.shownMenu();
        item = ui.bar.selectedItem();
      }
      if (menu == 5) ui::showTitleScreen(ui);
    }
    ui.bar.reset();
  }
}

}  // namespace torvino
