#include "mamma/answer_fields.hpp"
#include "mamma/screens.hpp"

namespace mamma {

namespace {
constexpr TextAt kSelfEmployed[] = {
    {3, 7, "                         Mamma autonoma     "},
    {6, 7, " Questo l'assegno mensile 1989 (importo indicativo per 5 mesi)"},
    {8, 7, "     commerciante    800.000 lire     Gestione Inps       "},
    {9, 7, "     artigiana       900.000 lire     Gestione Scau         "},
    {10, 7, "     coltivatrice    850.000 lire     Gestione Scau    "},
    {12, 7, " Cosa serve  Domanda all'Ente competente                       "},
    {13, 7, " Allegati    Certificato medico di gravidanza                   "},
    {14, 7, "             Certificato di assistenza al parto                "},
    {16, 7, " Le norme complete sono contenute nella legge  547/1987 e  nella"},
    {17, 7, " circolare Inps n. 71/1988.                "},
};
constexpr TextAt kForEverybody[] = {
    {3, 7, "                      Indennita' per tutte"},
    {8, 7, " E' stata presentata  una  proposta di  legge per  estendere  l'"},
    {9, 7, " indennita' a tutte le madri.                                   "},
    {11, 7, " Per chi    Tutte le donne residenti in Italia da almeno un anno."},
    {13, 7, " Assegno    850.000 lire al mese circa.                         "},
    {15, 7, " Per entrare in vigore la legge deve essere prima approvata  dal"},
    {16, 7, " Parlamento.                                                    "},
};
constexpr TextAt kRulesForEmployees[] = {
    {19, 5, "               Per conoscere le norme per i dipendenti   1   "},
    {20, 5, "               Per tornare al menu iniziale              2 "},
    {21, 5, "                         scelta   ══>  _                       "},
};
}  // namespace

void selfEmployedAllowanceScreen(Screen& screen) {
  screen.topicFrame();
  screen.show(kSelfEmployed);
  screen.rule(4);
  screen.rule(15);
}

void allowanceForEverybodyScreen(Screen& screen) {
  screen.topicFrame();
  screen.show(kForEverybody);
  screen.rule(5);
}

bool askRulesForEmployees(Screen& screen) {
  screen.rule(18);
  screen.show(kRulesForEmployees);
  return oneOrTwoField(screen, RowBlanking::When::OnConfirm);
}

}  // namespace mamma
