#include "torvino/archive_commands.hpp"

#include "torvino/colour_switch.hpp"
#include "torvino/fixture_entry.hpp"
#include "torvino/league/archive_file.hpp"
#include "torvino/name_prompt.hpp"
#include "torvino/team_entry.hpp"
#include "torvino/title_screen.hpp"

namespace torvino {

namespace {

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string padded(std::string text) {
  text.resize(archiveNameLength, ' ');
  return text;
}

// Closes an open league before another is made or opened; false when it has to stay.
bool closeFirst(Session& session) { return !session.archiveOpen() || closeLeague(session); }

}  // namespace

void newLeague(Session& session) {
  if (!closeFirst(session)) return;
  auto name = askLeagueName(session);
  if (!name) return;
  session.archiveName = *name;
  session.league = std::make_unique<LeagueArchive>(torvino::newLeague());
  enterTeams(session);
  enterFixtures(session);
  showMenusFor(session, View::None);
  // Not saved yet: the league counts as changed, so closing tries again rather than dropping it.
  if (!save(session)) session.modified = true;
  showTitleScreen(session.ui);
}

void openLeague(Session& session) {
  if (!closeFirst(session)) return;
  auto name = askLeagueName(session);
  if (!name) return;
  session.archiveName = padded(archiveFileName(*name));
  auto loaded = loadArchive(session.ui.machine.disk(), archiveFileName(*name));
  if (loaded.error != pc::DosError::None) {
    ui::messageBox(session.ui, "Non ho trovato il file specificato");
    return;
  }
  auto set = colourSetOf(loaded.contents.colourWord);
  if (set != session.colourSet) {
    switchColours(session, set);
    showTitleScreen(session.ui);
  }
  session.league = std::make_unique<LeagueArchive>(loaded.contents.league);
  session.modified = false;
  showMenusFor(session, View::None);
}

bool save(Session& session) {
  // Nothing is open: there is nothing to write, and nothing is shown.
  if (!session.archiveOpen()) return false;
  if (blank(std::string_view(session.archiveName).substr(0, 4))) {
    auto name = askLeagueName(session);
    if (!name) return false;
    session.archiveName = *name;
  }
  std::string file = archiveFileName(session.archiveName);
  session.archiveName = padded(file);
  // A name of blanks names no file.
  bool written =
      !blank(file) && saveArchive(session.ui.machine.disk(), file, session.colourWord(), *session.league) == pc::DosError::None;
  if (!written) {
    ui::messageBox(session.ui, "Non e' stato possibile salvare     l'archivio");
    return false;
  }
  session.modified = false;
  return true;
}

void saveAs(Session& session) {
  if (!session.archiveOpen()) return;
  std::string remembered = session.archiveName;
  session.archiveName = padded("");
  save(session);
  if (blank(std::string_view(session.archiveName).substr(0, 4))) session.archiveName = remembered;
}

bool closeLeague(Session& session) {
  // Results that could not be saved keep the league open, so nothing typed is lost.
  if (session.modified && !save(session)) return false;
  session.league.reset();
  if (session.viewOnScreen) {
    session.ui.screen.clearRows(1, 24, session.ui.colours.main());
    showTitleScreen(session.ui);
    session.viewOnScreen = false;
  }
  showMenusFor(session, View::None);
  session.modified = false;
  return true;
}

void leave(Session& session) {
  if (session.modified && !save(session)) return;
  auto& video = session.ui.screen.video();
  session.ui.screen.clearRows(0, 24, session.colours.exit);
  video.setCursor(0, 0);
  session.ui.screen.underlineCursor();
  session.ui.machine.exitProgram(0);
}

}  // namespace torvino
