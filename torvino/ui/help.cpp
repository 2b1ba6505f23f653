/*
 * Draws help over the current screen and waits for a key. generalHelp covers rows 2 to 23 and
 * repaints the title screen afterwards, so it suits only moments when that screen is the
 * background; pointerBox is a small box that saves just the area it covers.
 */
#include "torvino/ui/help.hpp"

#include <iterator>

#include "torvino/ui/title_screen.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino::ui {

namespace {

// Accented letters are single-byte hex escapes. The character after an escape must not be a hex
// digit (here it is a space), or C++ would read it as part of the escape.
const char* const kGeneralHelp[] = {
    "Per selezionare una voce nel menu premete il tasto ALT quindi usate i tasti",
    "freccia orizzontali (4 e 6 del tastierino numerico) per spostarvi nei vari",
    "menu (noterete che in base alla situazione in cui vi trovate si apriranno",
    "soltanto quelli in cui \x8A possibile effettuare una scelta).",
    "Per selezionare un'opzione in uno dei menu utilizzate i tasti freccia",
    "verticali (8 e 2), mentre per confermare la scelta premete il tasto Return.",
    "Per selezionare pi\x97 rapidamente la voce desiderata \x8A possibile aprire il",
    "menu voluto premendo assieme al tasto ALT l'iniziale del menu voluto, quindi",
    "una volta aperto, premete l'iniziale (senza usare il tasto ALT) dell'opzione",
    "e confermate con Return.",
    "Per creare un NUOVO archivio o per APRIrne uno gi\x85 esistente selezionate nel",
    "menu ARCHIVIO la funzione corrispondente.",
    "Nel menu VISIONE \x8A possibile selezionare il prospetto che desiderate",
    "analizzare (GIORNATE o CLASSIFICA).",
    "Il menu STAMPA permette di stampare le giornate (tutte o in parte) o",
    "l'ultima classifica elaborata.",
    "Il menu COLORE permette di adattare la visualizzazione alle",
    "caratteristiche del vostro monitor."};

}  // namespace

void helpLines(Ui& ui, int top, int col, const char* const* lines, int count) {
  for (int i = 0; i < count; ++i) ui.screen.put(top + i, col, lines[i], ui.colours.helpTextAttr());
}

void generalHelp(Ui& ui) {
  // An open pull-down may lie here, so it is saved before the box covers it.
  SavedArea pullDown(ui.screen, {0, 1, 60, 8});
  const Rect box{0, 2, 80, 22};
  ui.screen.clear(box, ui.colours.dialogFrameAttr());
  ui.screen.frame(box, pc::FrameLine::Double, ui.colours.dialogFrameAttr());
  ui.screen.put(2, 31, "\xB5 AIUTO GENERALE \xC6", ui.colours.dialogFrameAttr());
  helpLines(ui, 4, 2, kGeneralHelp, static_cast<int>(std::size(kGeneralHelp)));
  // Keys typed ahead are thrown away so that they cannot close the help unread.
  ui.keys.read(KeyWait::DiscardThenWait);
  // Row 0, the menu bar, is left alone. The pull-down goes back last, since this clearing and the
  // title's large letters from row 4 would overwrite it.
  ui.screen.clearRows(1, 24, ui.colours.main());
  showTitleScreen(ui);
  pullDown.restore();
}

void pointerBox(Ui& ui, int col) {
  const Rect box{col, 7, 28, 6};
  SavedArea saved(ui.screen, box);
  uint8_t frame = ui.colours.dialogFrameAttr();
  ui.screen.clear(box, frame);
  ui.screen.frame(box, pc::FrameLine::Double, frame);
  ui.screen.put(7, col + 8, "\xB5 AIUTO ? \xC6", frame);
  ui.screen.put(9, col + 2, "Leggete le istruzioni", ui.colours.helpTextAttr());
  // 13 characters of text and 9 of line fill col+2 to col+23, so the character drawn next joins
  // them at col+24.
  ui.screen.put(10, col + 2, "qui a fianco \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD", ui.colours.helpTextAttr());
  ui.screen.putChar(10, col + 24, 16, ui.colours.helpTextAttr());
  ui.keys.read();
}

}  // namespace torvino::ui
