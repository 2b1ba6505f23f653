/*
 * Draws a two-choice panel and turns the typed letter into a ColourChoice. The panel is built from
 * a solid top edge, the text rows and a lower edge, and answerField then takes the answer on the
 * underscore of row 14. The cursor shape is changed just for that wait.
 */
#include "mamma/colour_question.hpp"

#include "mamma/answer_fields.hpp"
#include "mamma/page.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr TextAt kPanel[] = {
    {6, 15, "▌                                      ▐"_cp437},   {7, 15, "▌          CON O SENZA COLORE ?        ▐"_cp437},
    {8, 15, "▌                                      ▐ "_cp437},  {9, 15, "▌    Batti la scelta:                  ▐ "_cp437},
    {10, 15, "▌                                      ▐ "_cp437}, {11, 15, "▌    <C>olore                          ▐ "_cp437},
    {12, 15, "▌    <M>onocromatico                   ▐ "_cp437}, {13, 15, "▌                                      ▐ "_cp437},
    {14, 15, "▌                scelta   ══>  _       ▐ "_cp437}, {15, 15, "▌                                      ▐ "_cp437},
    {16, 15, "▌                                      ▐ "_cp437},
};
constexpr auto kFullBlock = static_cast<uint8_t>(pc::cp437(U'█')), kUpperHalfBlock = static_cast<uint8_t>(pc::cp437(U'▀'));
}  // namespace

ColourChoice colourQuestion(Session& session) {
  repeat(session, 5, 15, kFullBlock, 40);
  show(session, kPanel);
  repeat(session, 17, 15, kUpperHalfBlock, 40);

  auto& video = session.machine.video();
  const int shapeStart = video.cursorStart(), shapeEnd = video.cursorEnd();
  video.setCursorShape(0, shapeEnd);
  const uint8_t answer = answerField(
      session, {.row = 14, .column = 46, .answers = "CcMm", .notice = {18, 15, " *** ATTENZIONE - scelta 'C' o 'M' *** "_cp437}});
  video.setCursorShape(shapeStart, shapeEnd);
  // Anything but C or c counts as monochrome, so this relies on answerField to return one of the
  // listed letters.
  return answer == 'C' || answer == 'c' ? ColourChoice::Colour : ColourChoice::Monochrome;
}

}  // namespace mamma
