/*
 * Shows the league table page by page and answers keys and menu commands until one of them has to
 * run elsewhere. The page, the mode and the chosen matchday are kept in the league block, not in
 * the view, so run changes them there and then redraws from them. After a change of mode or
 * matchday the order is computeStandings, showPage, modeText: the counters must be fresh before
 * they are sorted, and modeText writes over the waiting notice that showPage leaves.
 */
#include "torvino/table_view.hpp"

#include "pc/machine/cp437.hpp"
#include "torvino/commands.hpp"
#include "torvino/help_windows.hpp"
#include "torvino/league/standings.hpp"
#include "torvino/matchday_dialog.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

// Serves both for the empty grid and for wiping the rows after the last team.
constexpr pc::Cp437Text kEmptyRow = "║    │                     │     │    │    │    │    │    │    │    │    │     ║"_cp437;

void tableHelp(Session& session) {
  auto& ui = session.ui;
  // A page holds 18 teams, so paging is explained from the nineteenth team on, when there is a
  // second page to go to.
  bool paging = session.league->teamsInUse() >= 19;
  int height = paging ? 12 : 9;
  // Keeps the box about the middle of the screen: height 12 starts at row 7, height 9 at row 9.
  int top = 13 - height / 2;
  const ui::Rect box{15, top, 46, height};
  ui::SavedArea saved(ui.screen, box);
  uint8_t frame = ui.colours.dialogFrameAttr();
  ui.screen.clear(box, frame);
  ui.screen.frame(box, pc::FrameLine::Double, frame);
  ui.screen.put(top, 28, "╡ AIUTO CLASSIFICA ╞"_cp437, frame);
  static constexpr pc::Cp437Text kPaging[] = {"Usate i tasti PGUP e PGDN", "(9 e 6 del tastierino numerico)",
                                              "per scorrere la classifica"};
  static constexpr pc::Cp437Text kModes[] = {"Per vedere la classifica a una particolare",
                                             "giornata selezionate nel menu CLASSIFICA", "la voce FINO ALLA..",
                                             "Per l'aggiornamento all'ultima giornata", "giocata scegliete invece ATTUALE."};
  if (paging) helpLines(ui, top + 2, 17, kPaging, 3);
  // The three paging lines take rows 2 to 4 of the box, so this text starts at row 5 when they are
  // there and at row 2 when they aren't.
  helpLines(ui, top + (paging ? 5 : 2), 17, kModes, 5);
  ui.keys.read();
}

class TableView {
 public:
  explicit TableView(Session& session) : session_(session), ui_(session.ui), league_(*session.league) {}
  std::optional<Command> run();

 private:
  void drawScreen();
  void showPage();
  void modeText(const std::string& typed = {});

  Session& session_;
  ui::Ui& ui_;
  LeagueArchive& league_;
};

// Shows the matchday as the user typed it when that text is given, and otherwise formats the one
// stored in the league.
void TableView::modeText(const std::string& typed) {
  std::string text = league_.standingsUpTo == 1
                         ? "alla giornata n.  " + (typed.empty() ? twoCharMatchday(league_.currentMatchday) : typed)
                         : "     attuale       ";
  // as wide as the longest form, so no digit of a previous mode is left behind
  text.resize(20, ' ');
  // The text is 18 characters plus a two-character matchday, 20 in all, which also covers the 18
  // characters of the waiting notice at the same place.
  ui_.screen.put(3, 7, text, ui_.colours.main());
}

void TableView::drawScreen() {
  auto& s = ui_.screen;
  uint8_t main = ui_.colours.main();
  s.clearRows(1, 24, ui_.colours.main());
  static constexpr pc::Cp437Text kHead[] = {
      "╔════╤═════════════════════╤═════╤══════════════╤══════════════╤═════════╤═════╗"_cp437,
      "║    │     Classifica      │     │   IN  CASA   │  FUORI CASA  │  RETI   │ Med ║"_cp437,
      "║    │                     │Punti├────┬────┬────┼────┬────┬────┼────┬────┤     ║"_cp437,
      "║    │    S Q U A D R A    │     │Vit.│Par.│Sco.│Vit.│Par.│Sco.│Fat.│Sub.│ Ing ║"_cp437,
      "╟────┼─────────────────────┼─────┼────┼────┼────┼────┼────┼────┼────┼────┼─────╢"_cp437};
  for (int i = 0; i < 5; ++i) s.put(1 + i, 0, kHead[i], main);
  for (int row = 6; row <= 23; ++row) s.put(row, 0, kEmptyRow, main);
  s.put(24, 0, "╚════╧═════════════════════╧═════╧════╧════╧════╧════╧════╧════╧════╧════╧═════╝"_cp437, main);
  // Must come before showPage, which sorts and prints the counters this fills in.
  computeStandings(league_);
  showPage();
  modeText();
}

void TableView::showPage() {
  auto& s = ui_.screen;
  // Bit 0x80 of a text attribute makes the characters blink. The notice stays up until the caller
  // runs modeText.
  s.put(3, 7, " A T T E N D E R E", static_cast<uint8_t>(ui_.colours.main() | 0x80));
  // Maps a place in the table to a team's index, so the teams themselves stay where they are and
  // the match slots can go on naming them by number.
  StandingsOrder order = sortStandings(league_);
  int count = league_.teamsInUse();
  for (int r = 0; r < standingsPageSize; ++r) {
    int row = 6 + r;
    // On page 1 the first row has k = 18, which is printed as place 19.
    int k = standingsPageSize * league_.standingsPage + r;
    if (k >= count) {
      // The whole row is replaced, so a short last page shows nothing of the page before it.
      s.put(row, 0, kEmptyRow, ui_.colours.main());
      continue;
    }
    const TeamRecord& t = league_.teams[order[static_cast<size_t>(k)]];
    s.print(row, 2, ui::formatInt(k + 1, 2));
    s.put(row, 7, std::string(t.name, teamNameLength), ui_.colours.main());
    s.print(row, 30, ui::formatInt(t.points, 2));
    // In the order of the column headings, three home counts and then three away, at columns 35,
    // 40 and so on to 60.
    const uint8_t counts[] = {t.homeWins, t.homeDraws, t.homeLosses, t.awayWins, t.awayDraws, t.awayLosses};
    for (int i = 0; i < 6; ++i) s.print(row, 35 + 5 * i, ui::formatInt(counts[i], 2));
    s.print(row, 64, ui::formatInt(t.goalsFor, 3));
    s.print(row, 69, ui::formatInt(t.goalsAgainst, 3));
    s.print(row, 75, ui::formatInt(t.englishAverage, 3));
  }
}

std::optional<Command> TableView::run() {
  auto& bar = ui_.bar;
  bar.reset();  // the command that opened the view is done with
  bar.setViewActive(true);
  showMenusFor(session_, View::Table);
  // Comes after showMenusFor, which gives the third menu the entries of this view; the tick shows
  // which mode the league was left in.
  bar.tick(menuCode(league_.standingsUpTo == 1 ? Command::TableUpTo : Command::TableCurrent));
  bar.drawNormal();
  ui_.keys.setHelp([this] { tableHelp(session_); });
  session_.viewOnScreen = true;
  drawScreen();
  for (;;) {
    auto event = bar.waitForCommand();
    if (event.kind == ui::MenuBar::Event::ViewKey) {
      // Starts as the current page, so a key other than PgUp and PgDn, or a page key that leads
      // nowhere, causes no redraw.
      uint8_t page = league_.standingsPage;
      if (event.key.scan == pc::keys::kPgUp) page = standingsPageUp(league_);
      if (event.key.scan == pc::keys::kPgDn) page = standingsPageDown(league_);
      if (page != league_.standingsPage) {
        league_.standingsPage = page;
        showPage();
        modeText();
      }
      continue;
    }
    if (event.kind != ui::MenuBar::Event::Chosen) continue;
    if (commandOf(event) == Command::TableUpTo) {
      // Leaving the dialog without a choice keeps the tick, the mode and the table as they were.
      if (auto choice = askMatchday(ui_, 33, 39, "╡ Fino alla. ╞"_cp437)) {
        bar.tick(menuCode(Command::TableUpTo));
        league_.standingsUpTo = 1;
        // Mode and matchday are both stored before computeStandings, which is handed nothing but
        // the league.
        league_.currentMatchday = static_cast<uint8_t>(choice->matchday);
        computeStandings(league_);
        showPage();
        modeText(choice->typed);
      }
      continue;
    }
    if (commandOf(event) == Command::TableCurrent) {
      bar.tick(menuCode(Command::TableCurrent));
      // The chosen matchday is left in the league; it just no longer sets the mode text.
      league_.standingsUpTo = 0;
      computeStandings(league_);
      showPage();
      modeText();
      continue;
    }
    InView outcome = runInView(session_, View::Table, commandOf(event));
    // Leave ends the view and passes the command on for the caller to run.
    if (outcome == InView::Leave) return commandOf(event);
    // Whatever was drawn over the table is replaced by a full repaint, standings recomputed
    // included. For any other outcome the screen stays as it is.
    if (outcome == InView::Redraw) drawScreen();
  }
}

}  // namespace

std::optional<Command> tableView(Session& session) { return TableView(session).run(); }

}  // namespace torvino
