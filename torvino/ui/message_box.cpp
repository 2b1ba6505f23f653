/*
 * Shows a message over the screen, beeps and waits for a key; the SavedArea puts the cells and the
 * cursor back when messageBox returns.
 */
#include "torvino/ui/message_box.hpp"

#include "torvino/ui/toolkit.hpp"

namespace torvino::ui {

namespace {

// Three beeps, 4 : 2 : 1, by opening and closing the speaker gate on the timer's tone.
void threeBeeps(pc::Machine& machine) {
  auto& speaker = machine.speaker();
  speaker.setTimerFrequency(880);
  for (double length : {0.24, 0.12, 0.06}) {
    // Bits 0 and 1 of port 61h are the timer gate and the speaker data. The other bits have other
    // uses, so they are read and written back unchanged.
    speaker.writePort61(static_cast<uint8_t>(speaker.readPort61() | 3));
    machine.sleep(length);
    speaker.writePort61(static_cast<uint8_t>(speaker.readPort61() & ~3));
    machine.sleep(0.04);
  }
}

}  // namespace

void messageBox(Ui& ui, std::string_view text) {
  const Rect box{20, 9, 39, 6};
  SavedArea saved(ui.screen, box);
  uint8_t attr = ui.colours.dialogFrameAttr();
  ui.screen.clear(box, attr);
  ui.screen.frame(box, pc::FrameLine::Double, attr);
  int row = 10, col = 22;
  for (char c : text) {
    if (row > 13) break;
    ui.screen.putChar(row, col, static_cast<uint8_t>(c), attr);
    // Columns 22 to 56 hold 35 characters, so the 36th goes to column 22 of the next row.
    if (col == 56) {
      ++row;
      col = 22;
    } else {
      ++col;
    }
  }
  ui.screen.put(12, 22, "Premi un tasto per continuare", attr);
  threeBeeps(ui.machine);
  // Keys pressed during the beeps are dropped, so they can't dismiss the box before it is read.
  ui.keys.read(KeyWait::DiscardThenWait);
}

}  // namespace torvino::ui
