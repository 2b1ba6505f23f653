/*
 * Runs the two print dialogs over a PrintWindow, whose lifetime covers the whole exchange: it
 * saves the screen and silences help on entry, and puts the screen back on the way out. After any
 * choice of range comes the paper prompt, then the ESC hint, and then send passes the printout to
 * the printer chunk by chunk. The printout is built from the session's league, so a league must be
 * open before either dialog is called.
 */
#include "torvino/print_dialogs.hpp"

#include <exception>
#include <vector>

#include "pc/machine/cp437.hpp"
#include "torvino/league/league_print.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

// Takes one cell off each side, so clearing it leaves the frame alone: {26, 7, 28, 9} gives {27,
// 8, 26, 7}.
ui::Rect interior(const ui::Rect& box) { return {box.left + 1, box.top + 1, box.width - 2, box.height - 2}; }

// The window every print shows, its screen saved; the cursor is hidden when it goes.
class PrintWindow {
 public:
  PrintWindow(ui::Ui& ui, const ui::Rect& box, std::string_view title, int titleColumn)
      : ui_(ui), box_(box), saved_(ui.screen, box), quiet_(ui.keys) {
    ui.screen.clear(box, text());
    ui.screen.frame(box, pc::FrameLine::Double, ui.colours.dialogFrameAttr());
    ui.screen.put(box.top, titleColumn, title, ui.colours.dialogFrameAttr());
  }
  ~PrintWindow() {
    // With an exception already on its way out, the screen calls below are skipped, since a throw
    // from a destructor would end the program.
    if (std::uncaught_exceptions() > 0) return;
    saved_.restore();
    // Comes after the restore, so the cursor ends hidden whatever the restore does with it.
    ui_.screen.hideCursor();
  }
  // Two copies would each put the same saved screen back, the second one over whatever was drawn
  // in between.
  PrintWindow(const PrintWindow&) = delete;
  PrintWindow& operator=(const PrintWindow&) = delete;

  uint8_t text() const { return ui_.colours.dialogTextAttr(); }
  void clearInside() { ui_.screen.clear(interior(box_), text()); }
  void put(int row, int col, std::string_view s) { ui_.screen.put(row, col, s, text()); }

  enum class Sent { Done, Stopped, NotReady };
  // Sends the print, looking for ESC before each line that allows it. A printer that refuses
  // the bytes ends the print with the program's own message, over the window.
  Sent send(const Printout& chunks) {
    for (const PrintChunk& chunk : chunks) {
      if (chunk.escCheck) {
        // With no key there the result is empty and printing goes on. The look comes before the
        // write, so ESC keeps this chunk from being sent.
        const auto key = ui_.keys.poll();
        if (key && key->ch == pc::keys::kEsc) return Sent::Stopped;
      }
      if (!ui_.machine.printer().write(chunk.bytes)) {
        ui::messageBox(ui_, "STAMPANTE NON PRONTA");
        // Kept apart from Stopped because the user has already been told here; the callers add
        // their own message for Stopped alone.
        return Sent::NotReady;
      }
    }
    return Sent::Done;
  }

 private:
  ui::Ui& ui_;
  ui::Rect box_;
  ui::SavedArea saved_;
  ui::KeyReader::Suppress quiet_;
};

// Clears first, since the paper prompt's longer lines would otherwise show on both sides of these.
void escHint(PrintWindow& w) {
  w.clearInside();
  w.put(10, 32, "Premere ESC per");
  w.put(11, 32, "interrompere la");
  w.put(12, 36, "stampa");
}

// Focus 0 and 1 are the two number fields, so with either of them current both buttons are drawn
// plain.
void drawButtons(ui::Ui& ui, int focus) {
  auto& c = ui.colours;
  ui.screen.put(12, 32, " OK ", focus == 2 ? c.dialogReverse() : c.dialogTextAttr());
  ui.screen.put(12, 41, " Annulla ", focus == 3 ? c.dialogReverse() : c.dialogTextAttr());
}

}  // namespace

void printMatchdays(Session& session) {
  auto& ui = session.ui;
  PrintWindow w(ui, {26, 7, 28, 9}, "╡ Stampa giornate ╞"_cp437, 30);
  uint8_t frame = ui.colours.dialogFrameAttr();
  ui.screen.frame({31, 9, 6, 3}, pc::FrameLine::Single, frame);
  ui.screen.frame({43, 9, 6, 3}, pc::FrameLine::Single, frame);
  w.put(8, 31, "Dalla        Alla");
  w.put(12, 32, " OK       Annulla");
  w.put(13, 33, "↑"_cp437);
  w.put(13, 45, "↑"_cp437);
  w.put(14, 28, "Spazio=conferma opzione.");
  std::string fields[2] = {"  ", "  "};
  int focus = 0;
  // Focus goes round a ring of four: 0 the first matchday, 1 the last, 2 OK, 3 Annulla. Each pass
  // handles one field or one key and ends with a move along the ring.
  for (;;) {
    int move = 0;
    if (focus < 2) {
      const ui::FieldResult result = ui::editField(ui, fields[focus], "dd", 10, focus == 0 ? 33 : 45, w.text());
      if (result == ui::kFieldEscape) return;
      ui.screen.hideCursor();
      // Apart from the escape value, the field's result is itself the number of steps to move.
      move = result;
    } else {
      const pc::Key k = ui.keys.read(ui::KeyWait::DiscardThenWait);
      // Space is what confirms a button; Enter just moves on to the next stop.
      if (k.ch == ' ') {
        if (focus == 3) return;
        break;
      }
      // A keypad digit shares its scan code with an arrow, so the scan code counts only when the
      // key is an extended one.
      const bool arrow = k.extended();
      if (k.ch == pc::keys::kEnter || (arrow && (k.scan == pc::keys::kRight || k.scan == pc::keys::kDown))) {
        move = 1;
      } else if (arrow && (k.scan == pc::keys::kUp || k.scan == pc::keys::kLeft)) {
        move = -1;
      } else {
        // Any other key, ESC included, goes back to the first field: from 3, a move of -3 gives
        // focus 0.
        move = -focus;
      }
    }
    // The added 4 keeps the remainder from going negative: focus 0 with a move of -1 gives 3, and
    // focus 3 with a move of 1 gives 0.
    focus = (focus + move + 4) % 4;
    drawButtons(ui, focus);
  }
  int from = ui::fieldNumber(fields[0]), to = ui::fieldNumber(fields[1]);
  // A number outside 1 to matchdayCount closes the window with nothing printed and no message.
  if (from < 1 || from > matchdayCount || to < 1 || to > matchdayCount) return;
  w.clearInside();
  w.put(10, 30, "Posiziona il foglio");
  w.put(11, 32, "al taglio carta");
  // The key itself isn't looked at, so ESC starts the print here like any other.
  ui.keys.read(ui::KeyWait::DiscardThenWait);
  escHint(w);
  if (w.send(matchdayPrintout(*session.league, from, to)) == PrintWindow::Sent::Stopped) {
    w.clearInside();
    w.put(10, 31, "STAMPA INTERROTTA!");
    w.put(12, 33, "Premi un tasto");
    ui.keys.read();
  }
}

// With no range to choose, it starts straight at the paper prompt and then follows the same steps
// as printMatchdays.
void printTable(Session& session) {
  auto& ui = session.ui;
  PrintWindow w(ui, {26, 9, 28, 5}, "╡ Stampa classifica ╞"_cp437, 29);
  w.clearInside();
  w.put(10, 30, "Posiziona il foglio");
  w.put(11, 32, "al taglio carta");
  w.put(12, 29, "quindi premi un tasto");
  ui.keys.read(ui::KeyWait::DiscardThenWait);
  escHint(w);
  if (w.send(tablePrintout(*session.league)) == PrintWindow::Sent::Stopped) {
    w.clearInside();
    w.put(11, 31, "STAMPA INTERROTTA!");
    w.put(12, 32, "Premere un tasto");
    ui.keys.read();
  }
}

}  // namespace torvino
