/*
 * Asks for the child's birth year and lists the papers needed for that case. askYear does not
 * return until the entry is accepted, and its value picks one of two tables, each with its own
 * rule row. Row 23 is shared, first by the error notice and then by the closing prompt.
 */
#include "mamma/documents_screen.hpp"

#include "mamma/page.hpp"
#include "mamma/year_field.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr TextAt kHeading[] = {
    {3, 22, "     Con le carte in regola "_cp437},
    {4, 7, "    Come ottenere il riconoscimento figurativo per la pensione"_cp437},
    {7, 7, " Inserisci l'anno di nascita del bambino           19__        "_cp437},
};
// A child born in 1971 or later.
constexpr TextAt kRecentBirth[] = {
    {9, 10, " Cosa serve:   ■ Domanda all'Inps                                "_cp437},
    {10, 10, "               ■ Dichiarazione del datore di lavoro         "_cp437},
    {14, 7, "               ╔═════════════════════════════════╗             "_cp437},
    {15, 7, "               ║   Se l'azienda e' irreperibile  ║             "_cp437},
    {16, 7, "               ║   compilare una  dichiarazione  ║            "_cp437},
    {17, 7, "               ║   di responsabilita', lo stato  ║            "_cp437},
    {18, 7, "               ║   di famiglia e fotocopia  del  ║           "_cp437},
    {19, 7, "               ║   libretto    di       lavoro.  ║           "_cp437},
    {20, 7, "               ╚═════════════════════════════════╝             "_cp437},
};
constexpr TextAt kOlderBirth[] = {
    {11, 10, " Cosa serve:                                                     "_cp437},
    {13, 10, " ■ Domanda all'Inps                                              "_cp437},
    {14, 10, " ■ Stato di famiglia (alla data del parto)                      "_cp437},
    {15, 10, " ■ Fotocopia del libretto di lavoro                              "_cp437},
    {16, 10, " ■ Dichiarazione di responsabilita'                              "_cp437},
};
constexpr int kLastOlderYear = 70;

int askYear(Session& session) {
  for (;;) {
    const std::string year = yearField(session);
    // The notice row is wiped before the year is judged, so a corrected entry leaves no old notice
    // behind. The 64 blanks span columns 5 to 68, wider than the notice at 7 to 64.
    blank(session, 23, 5, 64);
    if (yearAccepted(year)) return yearValue(year);
    text(session, 23, 7, "          *** ATTENZIONE : ERRORE   data  inesatta ***    "_cp437);
    // Puts the placeholder back over the rejected digits. The heading line starts in column 7 and
    // its first underscore is 53 cells on, hence column 60.
    text(session, 7, 60, "__"_cp437);
  }
}
}  // namespace

void documentsScreen(Session& session) {
  topicFrame(session);
  show(session, kHeading);
  rule(session, 5);
  blank(session, 8, 7, 64);
  // The year is compared without its century: 71 shows the recent list, 70 the older one.
  if (askYear(session) > kLastOlderYear) {
    show(session, kRecentBirth);
    rule(session, 12);
  } else {
    rule(session, 9);
    show(session, kOlderBirth);
  }
  continuePrompt(session);
}

}  // namespace mamma
