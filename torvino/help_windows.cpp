/*
 * Draws boxed help windows over the current screen, each waiting for one key whose value is
 * dropped. The general help repaints the title screen when it closes, while the pointer box deals
 * only with the area it covers. The line-drawing helper is shared with help windows of other
 * screens, so that their text has the same colours.
 */
#include "torvino/help_windows.hpp"

#include <iterator>

#include "pc/machine/cp437.hpp"
#include "torvino/title_screen.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

// Eighteen lines from row 4 end at row 21, and the box's bottom edge is row 23, so one more line
// fits. Lines with accented letters carry the _cp437 suffix.
constexpr pc::Cp437Text kGeneralHelp[] = {"Per selezionare una voce nel menu premete il tasto ALT quindi usate i tasti",
                                          "freccia orizzontali (4 e 6 del tastierino numerico) per spostarvi nei vari",
                                          "menu (noterete che in base alla situazione in cui vi trovate si apriranno",
                                          "soltanto quelli in cui è possibile effettuare una scelta)."_cp437,
                                          "Per selezionare un'opzione in uno dei menu utilizzate i tasti freccia",
                                          "verticali (8 e 2), mentre per confermare la scelta premete il tasto Return.",
                                          "Per selezionare più rapidamente la voce desiderata è possibile aprire il"_cp437,
                                          "menu voluto premendo assieme al tasto ALT l'iniziale del menu voluto, quindi",
                                          "una volta aperto, premete l'iniziale (senza usare il tasto ALT) dell'opzione",
                                          "e confermate con Return.",
                                          "Per creare un NUOVO archivio o per APRIrne uno già esistente selezionate nel"_cp437,
                                          "menu ARCHIVIO la funzione corrispondente.",
                                          "Nel menu VISIONE è possibile selezionare il prospetto che desiderate"_cp437,
                                          "analizzare (GIORNATE o CLASSIFICA).",
                                          "Il menu STAMPA permette di stampare le giornate (tutte o in parte) o",
                                          "l'ultima classifica elaborata.",
                                          "Il menu COLORE permette di adattare la visualizzazione alle",
                                          "caratteristiche del vostro monitor."};

}  // namespace

// Reads count entries without a check, so lines must hold at least that many.
void helpLines(ui::Ui& ui, int top, int col, const pc::Cp437Text* lines, int count) {
  for (int i = 0; i < count; ++i) ui.screen.put(top + i, col, lines[i], ui.colours.helpTextAttr());
}

void generalHelp(ui::Ui& ui) {
  // Taken before the box is drawn, which covers rows 2-8 of this area.
  ui::SavedArea pullDown(ui.screen, {0, 1, 60, 8});
  const ui::Rect box{0, 2, 80, 22};
  ui.screen.clear(box, ui.colours.dialogFrameAttr());
  ui.screen.frame(box, pc::FrameLine::Double, ui.colours.dialogFrameAttr());
  ui.screen.put(2, 31, "╡ AIUTO GENERALE ╞"_cp437, ui.colours.dialogFrameAttr());
  helpLines(ui, 4, 2, kGeneralHelp, static_cast<int>(std::size(kGeneralHelp)));
  ui.keys.read(ui::KeyWait::DiscardThenWait);
  // The screen under the box is rebuilt, not restored: rows 1-24 are cleared, the title is drawn,
  // and the pull-down area goes back last because the clearing wipes it. Anything else that stood
  // there is lost.
  ui.screen.clearRows(1, 24, ui.colours.main());
  showTitleScreen(ui);
  pullDown.restore();
}

// The arrow points right, so the instructions should stand to the right of the box. It spans col
// to col + 27, which on 80 columns allows col up to 52.
void pointerBox(ui::Ui& ui, int col) {
  const ui::Rect box{col, 7, 28, 6};
  ui::SavedArea saved(ui.screen, box);
  uint8_t frame = ui.colours.dialogFrameAttr();
  ui.screen.clear(box, frame);
  ui.screen.frame(box, pc::FrameLine::Double, frame);
  ui.screen.put(7, col + 8, "╡ AIUTO ? ╞"_cp437, frame);
  ui.screen.put(9, col + 2, "Leggete le istruzioni", ui.colours.helpTextAttr());
  ui.screen.put(10, col + 2, "qui a fianco ═════════►"_cp437, ui.colours.helpTextAttr());
  ui.keys.read();
}

}  // namespace torvino
