/*
 * Draws a double-framed box with an entry field inside it, over a saved piece of the screen, and
 * hands back the typed name unless the entry was given up.
 */
#include "torvino/name_prompt.hpp"

#include "torvino/session.hpp"

namespace torvino {

std::optional<std::string> askLeagueName(Session& session) {
  auto& ui = session.ui;
  // In force until the function returns, so F1 brings up no help over the box.
  ui::KeyReader::Suppress noHelp(ui.keys);
  const ui::Rect box{4, 9, 70, 6};
  ui::SavedArea saved(ui.screen, box);
  uint8_t frame = session.colours.namePrompt;
  ui.screen.clear(box, frame);
  ui.screen.frame(box, pc::FrameLine::Double, frame);
  ui.screen.frame({6, 11, 66, 3}, pc::FrameLine::Single, frame);
  std::string title = "  Nome del campionato";
  title.resize(68, ' ');
  ui.screen.put(10, 5, title, frame);
  std::string name(archiveNameLength, ' ');
  const ui::FieldResult result = ui::editField(ui, name, std::string(archiveNameLength, ' '), 12, 7, ui.colours.dialogTextAttr());
  // "  abc" gets through this check and is stopped later, when saving.
  if (result == ui::kFieldEscape || name.substr(0, 6) == "      ") return std::nullopt;
  return name;
}

}  // namespace torvino
