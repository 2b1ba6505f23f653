/*
 * Passes text to the printer through send, which remembers the first refused write. From then on
 * each call returns false without writing, so the user sees the notice once and callers can stop
 * at the first false.
 */
#include "rastelo/print_run.hpp"

#include <vector>

#include "pc/machine/machine.hpp"
#include "pc/runtime/text_cells.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

bool PrintRun::line(std::string_view text) { return send(std::string(text) + "\r\n"); }

bool PrintRun::formFeed() { return send("\f"); }

bool PrintRun::send(std::string_view bytes) {
  if (failed_) return false;
  if (session_.machine.printer().write(bytes)) return true;
  failed_ = true;
  // The message goes over whatever screen the print came from, which gets its two rows back.
  ScreenPainter& screen = session_.screen;
  pc::TextCells cells(session_.machine.video(), pc::TextCells::Origin::One);
  std::vector<pc::Cell> saved;
  // 160 cells are saved, character and attribute, row by row; the loop that writes them back must
  // go in the same order.
  for (int row = 21; row <= 22; ++row)
    for (int column = 1; column <= 80; ++column) saved.push_back(cells.cell(row, column));
  screen.clearRegion(21, 1, 22, 80);
  pressAKeyNotice(screen, 21, "STAMPANTE NON PRONTA", Colour::Normal);
  auto cell = saved.begin();
  for (int row = 21; row <= 22; ++row)
    for (int column = 1; column <= 80; ++column, ++cell) cells.writeCell(row, column, cell->ch, cell->attr);
  return false;
}

}  // namespace rastelo
