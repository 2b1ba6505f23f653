#include "mamma/screens.hpp"
#include "mamma/year_field.hpp"

namespace mamma {

namespace {
constexpr TextAt kHeading[] = {
    {3, 22, "     Con le carte in regola "},
    {4, 7, "    Come ottenere il riconoscimento figurativo per la pensione"},
    {7, 7, " Inserisci l'anno di nascita del bambino           19__        "},
};
// A child born in 1971 or later.
constexpr TextAt kRecentBirth[] = {
    {9, 10, " Cosa serve:   ■ Domanda all'Inps                                "},
    {10, 10, "               ■ Dichiarazione del datore di lavoro         "},
    {14, 7, "               ╔═════════════════════════════════╗             "},
    {15, 7, "               ║   Se l'azienda e' irreperibile  ║             "},
    {16, 7, "               ║   compilare una  dichiarazione  ║            "},
    {17, 7, "               ║   di responsabilita', lo stato  ║            "},
    {18, 7, "               ║   di famiglia e fotocopia  del  ║           "},
    {19, 7, "               ║   libretto    di       lavoro.  ║           "},
    {20, 7, "               ╚═════════════════════════════════╝             "},
};
constexpr TextAt kOlderBirth[] = {
    {11, 10, " Cosa serve:                                                     "},
    {13, 10, " ■ Domanda all'Inps                                              "},
    {14, 10, " ■ Stato di famiglia (alla data del parto)                      "},
    {15, 10, " ■ Fotocopia del libretto di lavoro                              "},
    {16, 10, " ■ Dichiarazione di responsabilita'                              "},
};
constexpr int kLastOlderYear = 70;

int askYear(Screen& screen) {
  for (;;) {
    const std::string year = yearField(screen);
    screen.blank(23, 5, 64);
    if (yearAccepted(year)) return yearValue(year);
    screen.text(23, 7, "          *** ATTENZIONE : ERRORE   data  inesatta ***    ");
    screen.text(7, 60, "__");
  }
}
}  // namespace

void documentsScreen(Screen& screen) {
  screen.topicFrame();
  screen.show(kHeading);
  screen.rule(5);
  screen.blank(8, 7, 64);
  if (askYear(screen) > kLastOlderYear) {
    screen.show(kRecentBirth);
    screen.rule(12);
  } else {
    screen.rule(9);
    screen.show(kOlderBirth);
  }
  screen.continuePrompt();
}

}  // namespace mamma
