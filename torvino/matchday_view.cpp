/*
 * Shows the 19 matches of the current matchday and lets their results be typed in. run() draws the
 * screen and then loops on menu bar events: the page keys and the go-to command change
 * currentMatchday, editing is done here, and other commands go through runInView(), which may end
 * the view and give the command to the caller. The drawing and editing methods share the session's
 * league and reach the matchday through day(), so changing currentMatchday and calling show() is
 * enough to switch.
 */
#include "torvino/matchday_view.hpp"

#include "pc/machine/cp437.hpp"
#include "torvino/commands.hpp"
#include "torvino/help_windows.hpp"
#include "torvino/league/standings.hpp"
#include "torvino/matchday_dialog.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

// Two cells share a row, home then away: cell 5 is the away side of slot 2, on row 6 with its
// goals at column 49. Cell 37 falls on row 22, the last inside the frame.
int cellRow(int cell) { return 4 + cell / 2; }
int goalColumn(int cell) { return cell % 2 == 0 ? 44 : 49; }

// A goal byte as the editor starts from: the goals as two characters, blanks when not entered.
std::string goalText(uint8_t stored) {
  if (stored == 0) return "  ";
  std::string text = std::to_string(stored - 1);
  // Pads on the right, so a stored 3 becomes "2 "; a damaged byte giving three digits is cut to
  // its first two.
  text.resize(2, ' ');
  return text;
}

// What a typed goal field stores: the goals plus 1, so a blank field stores 0 goals.
uint8_t storedGoals(const std::string& typed) {
  int goals = ui::fieldNumber(typed);
  // a sign may be typed; fewer than no goals makes no result
  if (goals < 0) goals = 0;
  // The added one keeps 0 free to mean "not entered". Two digits give at most 100, which fits the
  // byte.
  return static_cast<uint8_t>(goals + 1);
}

class MatchdayView {
 public:
  // Keeps references and dereferences session.league, so a league must be there and outlive the
  // view.
  explicit MatchdayView(Session& session) : session_(session), ui_(session.ui), league_(*session.league) {}
  std::optional<Command> run();

 private:
  void drawFrame();
  void show();
  void drawGoals(int cell);
  void drawSigns();
  void editResults();
  std::string teamName(int number) const {
    // A number past the teams in use shows as blanks. The result is 18 characters in either case,
    // so it covers the name left by the previous matchday.
    const TeamRecord* team = number >= 1 && number <= league_.teamsInUse() ? league_.teamNumber(number) : nullptr;
    return team ? std::string(team->name, teamNameLength) : std::string(teamNameLength, ' ');
  }
  // matchday() indexes with at(), which throws outside 1 to 38; run() corrects currentMatchday
  // before the first call.
  Matchday& day() { return league_.matchday(league_.currentMatchday); }

  Session& session_;
  ui::Ui& ui_;
  LeagueArchive& league_;
};

// Draws only the parts that are the same for every matchday. It clears rows 1 to 24, so show() has
// to follow to put the names and goals back.
void MatchdayView::drawFrame() {
  auto& s = ui_.screen;
  uint8_t main = ui_.colours.main();
  s.clearRows(1, 24, main);
  s.put(1, 0, "╔═════════════════════════════════════════════════════════╗"_cp437, main);
  s.put(2, 0, "║"_cp437, main);
  s.put(2, 58, "║"_cp437, main);
  s.put(2, 16, "G i o r n a t a   n. ", main);
  s.put(3, 0, "╠════════════════════╤════════════════════╤═════════╤═════╣"_cp437, main);
  for (int row = 4; row <= 22; ++row) {
    s.put(row, 0, "║"_cp437, main);
    s.put(row, 21, "│"_cp437, main);
    s.put(row, 42, "│"_cp437, main);
    s.putChar(row, 47, '-', main);
    s.put(row, 52, "│"_cp437, main);
    s.put(row, 58, "║"_cp437, main);
  }
  s.put(23, 0, "╚════════════════════╧════════════════════╧═════════╧═════╝"_cp437, main);
  static constexpr std::pair<int, pc::Cp437Text> kHints[] = {
      {7, "PGUP  per scorrere"},  {8, "PGDN  le giornate"}, {10, "Per posizionarsi"},    {11, "sulla giornata"},
      {12, "voluta scegliete"},   {13, "VAI ALLA.. nel"},   {14, "menù GIORNATE"_cp437}, {15, "l'opzione MODIFICA"},
      {16, "serve per inserire"}, {17, "i risultati"}};
  for (const auto& [row, text] : kHints) s.put(row, 60, text, main);
}

void MatchdayView::drawGoals(int cell) {
  uint8_t stored = day().cellGoals(cell);
  // Goals in a cell without a team stay hidden. Blanks are printed instead, wiping what was there
  // before.
  bool shown = stored != 0 && day().cellTeam(cell) != 0;
  ui_.screen.print(cellRow(cell), goalColumn(cell), shown ? ui::formatInt(stored - 1, 2) : "  ");
}

void MatchdayView::drawSigns() {
  for (int i = 0; i < slotsPerMatchday; ++i) {
    char sign = day().slots[static_cast<size_t>(i)].resultSign();
    ui_.screen.putChar(4 + i, 55, static_cast<uint8_t>(sign), ui_.colours.main());
  }
}

void MatchdayView::show() {
  ui_.screen.print(2, 36, ui::formatInt(league_.currentMatchday, 2));
  for (int k = 0; k < cellsPerMatchday; ++k) {
    ui_.screen.put(cellRow(k), k % 2 == 0 ? 2 : 23, teamName(day().cellTeam(k)), ui_.colours.main());
    drawGoals(k);
  }
  drawSigns();
  ui_.screen.hideCursor();
}

// Walks the filled cells, editing each in turn until ESC or until the walk finds no other cell to
// go to.
void MatchdayView::editResults() {
  int cell = 0, last = 0, step = 0;
  for (;;) {
    if (day().cellTeam(cell) != 0) {
      std::string typed = goalText(day().cellGoals(cell));
      const ui::FieldResult result = ui::editField(ui_, typed, "dd", cellRow(cell), goalColumn(cell), ui_.colours.main());
      // Stored before ESC is tested, so the field being left is written back in that case too.
      day().cellGoals(cell) = storedGoals(typed);
      drawGoals(cell);
      last = cell;
      if (result == ui::kFieldEscape) break;
      // The field's result serves as the distance to the next cell.
      step = result;
    }
    do {
      // Adding 38 keeps the remainder from going negative: from cell 0 a step of -1 gives cell 37.
      // Empty cells are passed over, and coming back to last means no other filled cell lies on
      // the way.
      cell = (cell + step + cellsPerMatchday) % cellsPerMatchday;
    } while (cell != last && day().cellTeam(cell) == 0);
    if (cell == last) break;
  }
  ui_.screen.hideCursor();
  drawSigns();
  // The counters follow from the results, so they are rebuilt in full; adding the edited match on
  // top would count it twice.
  computeStandings(league_);
  session_.modified = true;
}

std::optional<Command> MatchdayView::run() {
  auto& bar = ui_.bar;
  bar.reset();  // the command that opened the view is done with
  bar.setViewActive(true);
  showMenusFor(session_, View::Matchday);
  bar.drawNormal();
  ui_.keys.setHelp([this] { pointerBox(ui_, 31); });
  session_.viewOnScreen = true;
  // Must come before show(), whose day() would throw on a number outside the range.
  if (league_.currentMatchday < 1 || league_.currentMatchday > matchdayCount) league_.currentMatchday = 1;
  drawFrame();
  show();
  for (;;) {
    auto event = bar.waitForCommand();
    if (event.kind == ui::MenuBar::Event::ViewKey) {
      int m = league_.currentMatchday;
      // PgUp goes forward and PgDn back, each wrapping: PgUp on 38 gives 1, PgDn on 1 gives 38.
      // Another key leaves m unchanged and nothing is redrawn.
      if (event.key.scan == pc::keys::kPgUp) m = m == matchdayCount ? 1 : m + 1;
      if (event.key.scan == pc::keys::kPgDn) m = m == 1 ? matchdayCount : m - 1;
      if (m != league_.currentMatchday) {
        league_.currentMatchday = static_cast<uint8_t>(m);
        show();
      }
      continue;
    }
    if (event.kind != ui::MenuBar::Event::Chosen) continue;
    if (commandOf(event) == Command::GoToMatchday) {
      if (auto choice = askMatchday(ui_, 35, 40, "╡ Vai alla.. ╞"_cp437)) {
        league_.currentMatchday = static_cast<uint8_t>(choice->matchday);
        show();
      }
      continue;
    }
    if (commandOf(event) == Command::EditResults) {
      editResults();
      continue;
    }
    InView outcome = runInView(session_, View::Matchday, commandOf(event));
    // The command is not run here; it is returned for the caller to carry out after the view has
    // ended.
    if (outcome == InView::Leave) return commandOf(event);
    if (outcome == InView::Redraw) {
      drawFrame();
      show();
    }
  }
}

}  // namespace

std::optional<Command> matchdayView(Session& session) { return MatchdayView(session).run(); }

}  // namespace torvino
