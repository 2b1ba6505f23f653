/*
 * Draws the two allowance screens and asks the question that follows them. A screen function lays
 * down the topic frame, then its table of texts, then its rules; askRulesForEmployees adds to what
 * is already on the page, so it comes after one of them. The tables use rows up to 17, which
 * leaves 18 to 21 for the question.
 */
#include "mamma/allowance_screens.hpp"

#include "mamma/answer_fields.hpp"
#include "mamma/page.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
// Each entry is a row, a column and the text that starts there. Spaces inside the text do the
// aligning, so a changed word needs its padding adjusted.
constexpr TextAt kSelfEmployed[] = {
    {3, 7, "                         Mamma autonoma     "_cp437},
    {6, 7, " Questo l'assegno mensile 1989 (importo indicativo per 5 mesi)"_cp437},
    {8, 7, "     commerciante    800.000 lire     Gestione Inps       "_cp437},
    {9, 7, "     artigiana       900.000 lire     Gestione Scau         "_cp437},
    {10, 7, "     coltivatrice    850.000 lire     Gestione Scau    "_cp437},
    {12, 7, " Cosa serve  Domanda all'Ente competente                       "_cp437},
    {13, 7, " Allegati    Certificato medico di gravidanza                   "_cp437},
    {14, 7, "             Certificato di assistenza al parto                "_cp437},
    {16, 7, " Le norme complete sono contenute nella legge  547/1987 e  nella"_cp437},
    {17, 7, " circolare Inps n. 71/1988.                "_cp437},
};
constexpr TextAt kForEverybody[] = {
    {3, 7, "                      Indennita' per tutte"_cp437},
    {8, 7, " E' stata presentata  una  proposta di  legge per  estendere  l'"_cp437},
    {9, 7, " indennita' a tutte le madri.                                   "_cp437},
    {11, 7, " Per chi    Tutte le donne residenti in Italia da almeno un anno."_cp437},
    {13, 7, " Assegno    850.000 lire al mese circa.                         "_cp437},
    {15, 7, " Per entrare in vigore la legge deve essere prima approvata  dal"_cp437},
    {16, 7, " Parlamento.                                                    "_cp437},
};
// The "_" is the 40th character of a text that starts at column 5, so it stands at column 44,
// where oneOrTwoField reads and echoes. Moving one means moving the other.
constexpr TextAt kRulesForEmployees[] = {
    {19, 5, "               Per conoscere le norme per i dipendenti   1   "_cp437},
    {20, 5, "               Per tornare al menu iniziale              2 "_cp437},
    {21, 5, "                         scelta   ══>  _                       "_cp437},
};
}  // namespace

void selfEmployedAllowanceScreen(Session& session) {
  topicFrame(session);
  show(session, kSelfEmployed);
  // Rows 4 and 15 are free in the table above, so the rules cover no text.
  rule(session, 4);
  rule(session, 15);
}

void allowanceForEverybodyScreen(Session& session) {
  topicFrame(session);
  show(session, kForEverybody);
  rule(session, 5);
}

bool askRulesForEmployees(Session& session) {
  rule(session, 18);
  show(session, kRulesForEmployees);
  // OnConfirm clears row 23 after any confirmed answer; a wrong one then gets the notice written
  // afresh.
  return oneOrTwoField(session, RowBlanking::When::OnConfirm);
}

}  // namespace mamma
