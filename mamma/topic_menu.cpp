/*
 * Shows the menu of topics and waits for one of its six digits. The frame is laid first, then the
 * texts and the rules, and the answer field opens once all is drawn. The answer goes back as the
 * character typed, not as a number, and topicChain compares it in that form.
 */
#include "mamma/topic_menu.hpp"

#include "mamma/answer_fields.hpp"
#include "mamma/page.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr TextAt kMenu[] = {
    {3, 22, "   CINQUE STRADE PER MAMMA E PAPA' "_cp437},
    {7, 5, "  Le leggi tutelano la maternita' sotto diversi aspetti.       "_cp437},
    {8, 5, "  Parti da quello che piu' ti interessa.                       "_cp437},
    {11, 5, "             Tutela nel rapporto di lavoro      1              "_cp437},
    {12, 5, "             Tutela sanitaria                   2              "_cp437},
    {13, 5, "             Trattamento economico              3              "_cp437},
    {14, 5, "             Intervento del padre               4              "_cp437},
    {15, 5, "             Previdenza sociale                 5              "_cp437},
    {17, 5, "             Tutti gli argomenti                6              "_cp437},
    {20, 5, "                         scelta   ══>  _                       "_cp437},
};
}  // namespace

uint8_t topicMenu(Session& session) {
  topicFrame(session);
  show(session, kMenu);
  // Rows 5 and 18 hold no menu text, so the rules cross nothing.
  rule(session, 5);
  rule(session, 18);
  // The underscore is the 40th character of a text that starts at column 5, hence column 44.
  return answerField(session, {.row = 20,
                               .column = 44,
                               .answers = "123456",
                               .notice = {23, 15, "***   ATTENZIONE -    rispondere da 1 a 6        ***"_cp437},
                               .blanking = {RowBlanking::When::OnValid, 15, 64}});
}

}  // namespace mamma
