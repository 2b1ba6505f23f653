/*
 * Shows one page of closing notes and returns once Enter is pressed. topicFrame comes first
 * because it clears the screen; the notes and the two rules then fill the frame, and the prompt
 * goes below it on row 23.
 */
#include "mamma/memorandum.hpp"

#include "mamma/page.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
// Rows 4 and 18 have no text, which leaves them free for the rules. In the notes between them the
// explanations start in column 24, 18 cells after column 6, and continuation lines are padded to
// match.
constexpr TextAt kMemorandum[] = {
    {2, 11, "                        Memorandum               "_cp437},
    {6, 6, " Norme speciali.  Molti  contratti  prevedono (in  specie  per  il"_cp437},
    {7, 6, "                  pubblico impiego) norme piu' favorevoli.        "_cp437},
    {9, 6, " Madri adottive.  Le  norme  illustrate si  applicano  anche  alle"_cp437},
    {10, 6, "                  madri  adottive, a   decorrere   dal  giorno  di"_cp437},
    {11, 6, "                  ingresso del bambino in famiglia.   "_cp437},
    {13, 6, " Come incassare   Le indennita' sono pagate direttamente dall'Inps"_cp437},
    {14, 6, "                  o anticipate dal datore di lavoro.              "_cp437},
    {16, 6, " Autorita'        In  materia  di  tutela  della   maternita'   la"_cp437},
    {17, 6, "                  competenza e dell'Ispettorato del Lavoro.     "_cp437},
    {19, 7, "Il  programma  e'  destinato ad uso esclusivamente didattico.  Per"_cp437},
    {20, 7, "approfondire, consultare  la  legge  1204/70,  il  Dpr 1026/76 e i"_cp437},
    {21, 7, "contratti di categoria.                                         "_cp437},
};
}  // namespace

void memorandum(Session& session) {
  topicFrame(session);
  show(session, kMemorandum);
  rule(session, 4);
  rule(session, 18);
  text(session, 23, 7, "    **    Premere INVIO per tornare al menu iniziale     **       "_cp437);
  waitForEnter(session);
}

}  // namespace mamma
