#include "mamma/answer_fields.hpp"
#include "mamma/screens.hpp"

namespace mamma {

namespace {
constexpr TextAt kMenu[] = {
    {3, 22, "   CINQUE STRADE PER MAMMA E PAPA' "},
    {7, 5, "  Le leggi tutelano la maternita' sotto diversi aspetti.       "},
    {8, 5, "  Parti da quello che piu' ti interessa.                       "},
    {11, 5, "             Tutela nel rapporto di lavoro      1              "},
    {12, 5, "             Tutela sanitaria                   2              "},
    {13, 5, "             Trattamento economico              3              "},
    {14, 5, "             Intervento del padre               4              "},
    {15, 5, "             Previdenza sociale                 5              "},
    {17, 5, "             Tutti gli argomenti                6              "},
    {20, 5, "                         scelta   ══>  _                       "},
};
}  // namespace

uint8_t topicMenu(Screen& screen) {
  screen.topicFrame();
  screen.show(kMenu);
  screen.rule(5);
  screen.rule(18);
  return answerField(screen, {.row = 20,
                              .column = 44,
                              .answers = "123456",
                              .notice = {23, 15, "***   ATTENZIONE -    rispondere da 1 a 6        ***"},
                              .blanking = {RowBlanking::When::OnValid, 15, 64}});
}

}  // namespace mamma
