/*
 * Puts the key prompt straight into the cells of the screen's last row, scrolling everything up a
 * line first if that row holds text.
 */
#include "launcher/exit_prompt.hpp"

#include "pc/host/messages.hpp"
#include "pc/machine/cp437.hpp"

namespace launcher {

std::string exitPrompt() { return pc::utf8ToCp437(pc::tr("Press a key to quit")); }

void showExitPrompt(pc::Video& video) {
  const int last = pc::Video::kRows - 1;
  const int columns = video.columns();
  const uint8_t attr = video.cell(last, 0).attr;
  bool used = false;
  for (int c = 0; c < columns; ++c) used |= video.cell(last, c).ch != ' ' && video.cell(last, c).ch != 0;
  if (used) video.scrollUp(1, 0, 0, last, columns - 1, attr);
  const std::string text = exitPrompt();
  int col = 0;
  for (char ch : text) {
    if (col == columns) break;
    video.writeCell(last, col++, static_cast<uint8_t>(ch), attr);
  }
  // A text that fills the row leaves col one past the last cell: with 40 columns the cursor stays
  // on 39.
  video.setCursor(last, col < columns ? col : columns - 1);
}

}  // namespace launcher
