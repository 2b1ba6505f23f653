/*
 * Asks for a matchday number in a small framed window and hands it back with the characters typed,
 * or nothing when the entry is cancelled or out of range.
 */
#include "torvino/matchday_dialog.hpp"

#include "torvino/league/league_archive.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino {

std::optional<MatchdayChoice> askMatchday(ui::Ui& ui, int left, int boxLeft, std::string_view title) {
  const ui::Rect box{left, 9, 18, 6};
  ui::SavedArea saved(ui.screen, box);
  uint8_t frame = ui.colours.dialogFrameAttr();
  ui.screen.clear(box, frame);
  // The frame goes first because the title is written over its top edge, row 9.
  ui.screen.frame(box, pc::FrameLine::Double, frame);
  ui.screen.put(9, left + 2, title, frame);
  ui.screen.put(10, left + 3, "Giornata  n.", ui.colours.dialogTextAttr());
  ui.screen.frame({boxLeft, 11, 6, 3}, pc::FrameLine::Single, frame);
  std::string typed = "  ";
  // Row 12 is the middle of the three-row box, and the offset of 2 leaves a blank on either side
  // of the two characters.
  const ui::FieldResult result = ui::editField(ui, typed, "dd", 12, boxLeft + 2, ui.colours.dialogTextAttr());
  int n = ui::fieldNumber(typed);
  if (result == ui::kFieldEscape || n < 1 || n > matchdayCount) return std::nullopt;
  return MatchdayChoice{n, typed};
}

}  // namespace torvino
