/*
 * Fills in the team names of a league through a two-column grid of fields, going from one to the
 * next until ESC. Each name goes into the league block as its field is left, and the sort at the
 * end puts the list in order.
 */
#include "torvino/team_entry.hpp"

#include <string>

#include "pc/machine/cp437.hpp"
#include "torvino/help_windows.hpp"
#include "torvino/league/team_sort.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

constexpr int kFields = maxTeams;

std::string nameOf(const TeamRecord& team) { return std::string(team.name, teamNameLength); }

void drawFrame(ui::Ui& ui) {
  uint8_t attr = ui.colours.main();
  auto& s = ui.screen;
  s.put(1, 0, "╔═════════════════════════════════════════╗"_cp437, attr);
  s.put(2, 0, "║    S Q U A D R E     I N S E R I T E    ║"_cp437, attr);
  s.put(3, 0, "╟────────────────────┬────────────────────╢"_cp437, attr);
  for (int row = 4; row <= 22; ++row) {
    s.put(row, 0, "║"_cp437, attr);
    s.put(row, 21, "│"_cp437, attr);
    s.put(row, 42, "║"_cp437, attr);
  }
  s.put(23, 0, "╚════════════════════╧════════════════════╝"_cp437, attr);
  s.put(8, 45, "Il tasto Return e le frecce", attr);
  s.put(9, 45, "verticali permettono di", attr);
  s.put(10, 45, "muoversi da un campo all'altro", attr);
  s.put(11, 45, "ESC per terminare l'inserimento", attr);
}

}  // namespace

void enterTeams(Session& session) {
  auto& ui = session.ui;
  ui.keys.setHelp([&ui] { pointerBox(ui, 16); });
  ui.screen.clearRows(1, 24, ui.colours.main());
  drawFrame(ui);
  int field = 0;
  for (;;) {
    auto& team = session.league->teams[static_cast<size_t>(field)];
    std::string text = nameOf(team);
    // Even fields go left and odd ones right, two to a row: field 5 is at row 6, column 23, and
    // field 37 at row 22, the last inside the frame.
    const ui::FieldResult result =
        ui::editField(ui, text, std::string(teamNameLength, ' '), 4 + field / 2, field % 2 == 0 ? 2 : 23, ui.colours.main());
    // Stored before the ESC test, so the name being typed when the user finishes is kept.
    team.setName(text);
    if (result == ui::kFieldEscape) break;
    // Wraps at both ends: a step of -1 from field 0 gives 37, and a step of 1 from field 37 gives
    // 0.
    field = (field + result + kFields) % kFields;
  }
  // Left until the entry is over, because sorting earlier would move names away from the fields
  // they were typed in.
  sortTeamNames(*session.league);
  ui.screen.clearRows(1, 24, ui.colours.main());
}

}  // namespace torvino
