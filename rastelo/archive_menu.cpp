/*
 * Runs one menu in a loop: a choice selects its archive, opens it, loads the descriptors and hands
 * over to the caller's work. Choice 0 or an archive without records ends the loop, while a kit
 * error is held on the screen before the menu comes back.
 */
#include "rastelo/archive_menu.hpp"

#include "pc/machine/cp437.hpp"
#include "rastelo/menu_panel.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

void runArchiveMenu(Session& s, const ArchiveMenu& m) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  MenuPanel panel(screen, m.items);
  int selected = 1;
  for (;;) {
    const int choice = panel.choose(selected, [&](int) {
      screen.put(3, 1, m.title, Colour::Accent);
      screen.put(4, 1, std::string(45, pc::cp437(U'─')), Colour::Accent);
      screen.put(5, 1, m.prompt, Colour::Normal);
      if (m.moreText) m.moreText(screen);
    });
    if (choice == 0) return;
    a.select(m.archiveOf(choice));
    int& handle = a.handles.archive;
    if (!a.openArchive(handle)) {
      holdKitError(screen, 24);
      continue;
    }
    if (a.slot().recordCount == 0) {
      // Over any text below the menu, which would show through the shorter lines.
      screen.clearRegion(14, 1, 15, 80);
      noRecordsNotice(screen, a.currentFile(), 14);
      a.closeArchive(handle);
      return;
    }
    if (!a.loadDescriptors(handle)) {
      holdKitError(screen, 24);
      continue;
    }
    m.work(choice);
    // The work may have closed the archive already, which leaves the handle 0.
    if (handle != 0) a.closeArchive(handle);
  }
}

}  // namespace rastelo
