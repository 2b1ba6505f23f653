#include "bremola/titration_dialogue.hpp"

#include <string>

#include "bremola/colours.hpp"
#include "bremola/numbers.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/wait_for_key.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/frame.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

constexpr int kPromptColumn = 22;
constexpr int kFrameTop = 7, kFrameBottom = 19, kFrameLeft = 20, kFrameRight = 60;
// Long enough for any number, short enough not to wrap off the row.
constexpr size_t kAnswerLength = 18;

struct Rows {
  int va, na, ka, vb, nb;
};

void drawFrame(Session& s) {
  setColour(s, colour::kRed);
  s.writer.frame({kFrameTop, kFrameLeft, kFrameBottom, kFrameRight}, pc::FrameLine::Double);
}

// One prompt on its row inside the frame; an answer asked again starts from a clean row (a long
// answer may have run over the frame's right side).
float ask(Session& s, int row, std::string_view prompt, int width) {
  printAt(s, row, kPromptColumn, std::string(80 - kPromptColumn + 1, ' '));
  setColour(s, colour::kRed);
  s.writer.writeCell(row, kFrameRight, static_cast<uint8_t>(pc::frameGlyphs(pc::FrameLine::Double).vertical));
  printAt(s, row, kPromptColumn, pc::padRight(prompt, width), colour::kCyan);
  return typedValue(pc::inputLine(s.machine, s.writer, kAnswerLength));
}

}  // namespace

TitrationData askTitrationData(Session& s, Titration titration) {
  const bool weak = titration == Titration::Weak;
  const Rows rows = weak ? Rows{9, 10, 11, 14, 15} : Rows{9, 10, 0, 12, 13};
  clearTextScreen(s);
  printAt(s, 3, 27, weak ? " Acido debole - Base Forte "_cp437 : " Acido Forte - Base Forte "_cp437, colour::kRed,
          colour::kWhite);
  drawFrame(s);
  showClock(s, 1, 70);

  TitrationData d;
  do d.va = ask(s, rows.va, "Millilitri acido      (max 100)"_cp437, 33);
  while (!(d.va > 0 && d.va <= 100));
  for (;;) {
    const float maxNa = weak ? 2 : 1;
    do d.na = ask(s, rows.na, weak ? "Normalità acido       (0.01-2)"_cp437 : "Normalità acido       (0.001-1)"_cp437, 33);
    while (!(d.na > 0 && d.na <= maxNa));
    if (!weak) break;
    do d.ka = ask(s, rows.ka, "Costante acida"_cp437, 29);
    while (!(d.ka > 1E-7f && d.ka < 0.001f));
    // Below about its constant the acid has no initial pH (the iteration would take the root of
    // a negative number): the normality is asked again.
    if (initialPh(titration, d)) break;
  }
  for (;;) {
    do d.vb = ask(s, rows.vb, "Millilitri base  aggiunta"_cp437, 33);
    while (!(d.vb != 0 && d.vb <= 2 * d.va));
    do d.nb = ask(s, rows.nb, "Normalità base        (0.001-2)"_cp437, 33);
    while (!(d.nb > 0 && d.nb <= 2));
    // The products as computed, unrounded; a negative volume is caught here.
    if (double(d.nb) * d.vb <= double(d.va) * d.na) {
      waitForKey(s, "Troppo pochi gli equivalenti di base aggiunti"_cp437);
    } else if (double(d.nb) / (double(d.va) * d.na) * d.vb > 6.5) {
      waitForKey(s, "Gli equivalenti di base aggiunti sono troppi"_cp437);
    } else {
      return d;
    }
  }
}

}  // namespace bremola
