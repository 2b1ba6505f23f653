#include "mamma/answer_fields.hpp"
#include "mamma/screens.hpp"
#include "pc/machine.hpp"

namespace mamma {

namespace {
constexpr TextAt kPanel[] = {
    {6, 15, "▌                                      ▐"},
    {7, 15, "▌          CON O SENZA COLORE ?        ▐"},
    {8, 15, "▌                                      ▐ "},
    {9, 15, "▌    Batti la scelta:                  ▐ "},
    {10, 15, "▌                                      ▐ "},
    {11, 15, "▌    <C>olore                          ▐ "},
    {12, 15, "▌    <M>onocromatico                   ▐ "},
    {13, 15, "▌                                      ▐ "},
    {14, 15, "▌                scelta   ══>  _       ▐ "},
    {15, 15, "▌                                      ▐ "},
    {16, 15, "▌                                      ▐ "},
};
constexpr uint8_t kFullBlock = 219, kUpperHalfBlock = 223;
}  // namespace

ColourChoice colourQuestion(Screen& screen) {
  screen.repeat(5, 15, kFullBlock, 40);
  screen.show(kPanel);
  screen.repeat(17, 15, kUpperHalfBlock, 40);

  auto& video = screen.machine().video();
  const int shapeStart = video.cursorStart(), shapeEnd = video.cursorEnd();
  video.setCursorShape(0, shapeEnd);
  const uint8_t answer = answerField(screen, {.row = 14,
                                              .column = 46,
                                              .answers = "CcMm",
                                              .notice = {18, 15, " *** ATTENZIONE - scelta 'C' o 'M' *** "}});
  video.setCursorShape(shapeStart, shapeEnd);
  return answer == 'C' || answer == 'c' ? ColourChoice::Colour : ColourChoice::Monochrome;
}

}  // namespace mamma
