#include "mamma/screens.hpp"

namespace mamma {

namespace {
constexpr TextAt kMemorandum[] = {
    {2, 11, "                        Memorandum               "},
    {6, 6, " Norme speciali.  Molti  contratti  prevedono (in  specie  per  il"},
    {7, 6, "                  pubblico impiego) norme piu' favorevoli.        "},
    {9, 6, " Madri adottive.  Le  norme  illustrate si  applicano  anche  alle"},
    {10, 6, "                  madri  adottive, a   decorrere   dal  giorno  di"},
    {11, 6, "                  ingresso del bambino in famiglia.   "},
    {13, 6, " Come incassare   Le indennita' sono pagate direttamente dall'Inps"},
    {14, 6, "                  o anticipate dal datore di lavoro.              "},
    {16, 6, " Autorita'        In  materia  di  tutela  della   maternita'   la"},
    {17, 6, "                  competenza e dell'Ispettorato del Lavoro.     "},
    {19, 7, "Il  programma  e'  destinato ad uso esclusivamente didattico.  Per"},
    {20, 7, "approfondire, consultare  la  legge  1204/70,  il  Dpr 1026/76 e i"},
    {21, 7, "contratti di categoria.                                         "},
};
}  // namespace

void memorandum(Screen& screen) {
  screen.topicFrame();
  screen.show(kMemorandum);
  screen.rule(4);
  screen.rule(18);
  screen.text(23, 7, "    **    Premere INVIO per tornare al menu iniziale     **       ");
  screen.waitForEnter();
}

}  // namespace mamma
