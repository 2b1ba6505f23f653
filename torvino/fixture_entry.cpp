/*
 * A full-screen editor that pairs teams into fixtures, one matchday at a time. Each matchday is
 * copied from the league into two arrays that mirror each other, cell to team and team to cell.
 * Keys change these copies, which go back to the league when the user pages away or presses Esc;
 * writing to disk is left to the caller. Drawing is by single cell and team, so a change must be
 * followed by drawing what it touched.
 */
#include "torvino/fixture_entry.hpp"

#include <array>

#include "pc/machine/cp437.hpp"
#include "pc/machine/grid.hpp"
#include "torvino/help_windows.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

constexpr int kNotPlaced = -1;
const std::string kBlankName(teamNameLength, ' ');

void fixtureHelp(ui::Ui& ui) {
  static constexpr pc::Cp437Text kLines[] = {"Usate le frecce verticali per spo- │ Usate le frecce orizzontali per"_cp437,
                                             "starvi sull'incontro desiderato.   │ scegliere la squadra da inserire."_cp437,
                                             "PG UP e PGDN servono per passare   │ Premendo Return questa verrà in-"_cp437,
                                             "da una giornata all'altra.         │ serita nella casella evidenziata"_cp437,
                                             "ESC fine inserimento               │ nella parte destra dello schermo"_cp437};
  const ui::Rect box{1, 17, 77, 8};
  ui::SavedArea saved(ui.screen, box);
  uint8_t frame = ui.colours.dialogFrameAttr();
  ui.screen.clear(box, frame);
  ui.screen.frame(box, pc::FrameLine::Double, frame);
  ui.screen.put(17, 26, "╡ AIUTO INSERIMENTO GIORNATE ╞"_cp437, frame);
  helpLines(ui, 18, 4, kLines, 5);
  // The right-hand text is one line longer than the left. Column 39 puts its bar under the others,
  // which stand at index 35 of lines starting in column 4.
  ui.screen.put(23, 39, "│ (giornate)."_cp437, ui.colours.helpTextAttr());
  ui.keys.read();
}

// The fixture screen of one matchday: who sits in each cell and where each team sits.
class FixtureScreen {
 public:
  explicit FixtureScreen(Session& session) : ui_(session.ui), colours_(session.colours), league_(*session.league) {}

  void run();

 private:
  void drawFrame();
  void load(int m);
  void store(int m);
  void drawCell(int cell);
  void drawTeam(int t);
  bool allPlaced() const;
  int nextUnplaced(int from, int step) const;  // kNotPlaced when every team is placed
  void moveCell(int to);
  void moveTeam(int to);
  void place();

  // Both results are teamNameLength characters wide, so a name or blanks overwrite whatever the
  // cell showed before.
  std::string teamName(int number) const {
    const TeamRecord* team = league_.teamNumber(number);
    return team ? std::string(team->name, teamNameLength) : kBlankName;
  }

  ui::Ui& ui_;
  const ScreenColours& colours_;
  LeagueArchive& league_;
  int teams_ = 0;
  std::array<int, cellsPerMatchday> cells_{};  // team number, 0 = empty
  std::array<int, maxTeams> placedIn_{};       // cell of each team, kNotPlaced
  int cell_ = 0;                               // highlighted cell
  int team_ = 0;                               // highlighted team (0-based)
};

void FixtureScreen::drawFrame() {
  uint8_t main = ui_.colours.main();
  auto& s = ui_.screen;
  s.put(1, 1, "╔═════════════════════════════════════╦═════════════════════════════════════╗"_cp437, main);
  s.put(2, 6, "G i o r n a t a   n .               S q u a d r e  i n s e r i b i l i  ", colours_.heading);
  for (int col : {1, 39, 77}) s.put(2, col, "║"_cp437, main);
  s.put(3, 1, "╟──────────────────┬──────────────────╫──────────────────┬──────────────────╢"_cp437, main);
  for (int row = 4; row <= 22; ++row) {
    for (int col : {1, 39, 77}) s.put(row, col, "║"_cp437, main);
    for (int col : {20, 58}) s.put(row, col, "│"_cp437, main);
  }
  s.put(23, 1, "╚══════════════════╧══════════════════╩══════════════════╧══════════════════╝"_cp437, main);
}

// Rebuilds both arrays from the league and drops what they held, so store() must run first if
// edits are to be kept.
void FixtureScreen::load(int m) {
  const Matchday& day = league_.matchday(m);
  placedIn_.fill(kNotPlaced);
  for (int k = 0; k < cellsPerMatchday; ++k) {
    int t = day.cellTeam(k);
    // a number beyond the teams (a damaged file) is left out
    cells_[static_cast<size_t>(k)] = t >= 1 && t <= teams_ ? t : 0;
    if (cells_[static_cast<size_t>(k)] != 0) placedIn_[static_cast<size_t>(t - 1)] = k;
  }
}

// Empty cells are written too, as 0, so a half-filled matchday is kept and comes back as it was
// left.
void FixtureScreen::store(int m) {
  Matchday& day = league_.matchday(m);
  for (int i = 0; i < slotsPerMatchday; ++i) {
    day.slots[static_cast<size_t>(i)].homeTeam = static_cast<uint8_t>(cells_[pc::gridIndex(i, 0, 2)]);
    day.slots[static_cast<size_t>(i)].awayTeam = static_cast<uint8_t>(cells_[pc::gridIndex(i, 1, 2)]);
  }
}

void FixtureScreen::drawCell(int cell) {
  uint8_t attr = cell == cell_ ? ui_.colours.reverse() : ui_.colours.main();
  // Two cells share a row: cell 7 lands in row 7, column 21, and cell 37 in row 22, the last
  // inside the frame.
  ui_.screen.put(4 + cell / 2, cell % 2 == 0 ? 2 : 21, teamName(cells_[static_cast<size_t>(cell)]), attr);
}

void FixtureScreen::drawTeam(int t) {
  // The highlight wins over the placed state; otherwise bright marks a team still to be placed.
  uint8_t attr = t == team_                                        ? ui_.colours.reverse()
                 : placedIn_[static_cast<size_t>(t)] == kNotPlaced ? ui_.colours.bright()
                                                                   : ui_.colours.main();
  ui_.screen.put(4 + t / 2, t % 2 == 0 ? 40 : 59, teamName(t + 1), attr);
}

bool FixtureScreen::allPlaced() const {
  for (int t = 0; t < teams_; ++t)
    if (placedIn_[static_cast<size_t>(t)] == kNotPlaced) return false;
  return true;
}

// Searches in a circle, starting beside from and trying from itself last. With 20 teams, from 0
// and step -1, the first try is -1 % 20 = -1, and adding 20 gives index 19. With no teams the loop
// is skipped, so there is no division by zero.
int FixtureScreen::nextUnplaced(int from, int step) const {
  for (int i = 1; i <= teams_; ++i) {
    int t = ((from + step * i) % teams_ + teams_) % teams_;
    if (placedIn_[static_cast<size_t>(t)] == kNotPlaced) return t;
  }
  return kNotPlaced;
}

void FixtureScreen::moveCell(int to) {
  int old = cell_;
  // Set before drawing, since drawCell picks the attribute by comparing with cell_.
  cell_ = to;
  drawCell(old);
  drawCell(cell_);
}

void FixtureScreen::moveTeam(int to) {
  if (teams_ == 0) return;
  int old = team_;
  team_ = to;
  drawTeam(old);
  drawTeam(team_);
}

// Seats the highlighted team in the highlighted cell and moves both highlights on; a team already
// sitting there becomes unplaced. Say all are placed, A is in cell 8 and B in cell 5: putting A
// into cell 5 empties cell 8, B becomes unplaced and highlighted, and the cell highlight goes to
// 6.
void FixtureScreen::place() {
  if (teams_ == 0) return;
  // Taken before the cell is emptied: afterwards the team just removed would make it false, and
  // the moved team would stay in its old cell as well.
  bool everyone = allPlaced();
  int c = cell_;
  int t = team_;
  int sitting = cells_[static_cast<size_t>(c)];
  if (sitting != 0) {
    placedIn_[static_cast<size_t>(sitting - 1)] = kNotPlaced;
    cells_[static_cast<size_t>(c)] = 0;
    drawTeam(sitting - 1);
  }
  int other = placedIn_[static_cast<size_t>(t)];
  if (everyone && other != kNotPlaced && other != c) {
    cells_[static_cast<size_t>(other)] = 0;
    drawCell(other);
  }
  cells_[static_cast<size_t>(c)] = t + 1;
  placedIn_[static_cast<size_t>(t)] = c;
  cell_ = (c + 1) % cellsPerMatchday;
  drawCell(c);
  drawCell(cell_);
  int next = nextUnplaced(t, 1);
  // Keeps the rule that the highlight rests on a placed team only when all are placed.
  team_ = next == kNotPlaced ? t : next;
  drawTeam(t);
  drawTeam(team_);
}

void FixtureScreen::run() {
  teams_ = league_.teamsInUse();
  ui_.screen.hideCursor();
  drawFrame();
  int m = 1;
  for (;;) {
    ui_.screen.print(2, 28, ui::formatInt(m, 2));
    load(m);
    cell_ = 0;
    // Starting from the last team with step 1, the first one tried is index 0.
    int first = teams_ > 0 ? nextUnplaced(teams_ - 1, 1) : kNotPlaced;
    team_ = first == kNotPlaced ? 0 : first;
    for (int k = 0; k < cellsPerMatchday; ++k) drawCell(k);
    for (int t = 0; t < teams_; ++t) drawTeam(t);
    for (bool same = true; same;) {
      const pc::Key k = ui_.keys.read();
      if (!k.extended()) {
        if (k.ch == pc::keys::kEnter) place();
        if (k.ch == pc::keys::kEsc) {
          store(m);
          ui_.screen.clearRows(1, 24, ui_.colours.main());
          return;
        }
        continue;
      }
      switch (k.scan) {
        case pc::keys::kUp: moveCell((cell_ + cellsPerMatchday - 1) % cellsPerMatchday); break;
        case pc::keys::kDown: moveCell((cell_ + 1) % cellsPerMatchday); break;
        case pc::keys::kLeft:
        case pc::keys::kRight:
          if (teams_ > 0) {
            int next = nextUnplaced(team_, k.scan == pc::keys::kLeft ? -1 : 1);
            if (next != kNotPlaced) moveTeam(next);
          }
          break;
        case pc::keys::kPgUp:
          // PgUp goes forward and PgDn back, both wrapping round. The store has to use the old m,
          // so it comes before the change.
          store(m);
          m = m == matchdayCount ? 1 : m + 1;
          same = false;
          break;
        case pc::keys::kPgDn:
          store(m);
          m = m == 1 ? matchdayCount : m - 1;
          same = false;
          break;
        default: break;
      }
    }
  }
}

}  // namespace

// Expects a league in the session. The help handler keeps a reference to session.ui and is not
// removed here, so the toolkit must outlive its use.
void enterFixtures(Session& session) {
  session.ui.keys.setHelp([&ui = session.ui] { fixtureHelp(ui); });
  FixtureScreen(session).run();
}

}  // namespace torvino
