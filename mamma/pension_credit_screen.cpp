#include "mamma/screens.hpp"

namespace mamma {

namespace {
constexpr TextAt kHowItCounts[] = {
    {2, 13, "              Come vale per la pensione      "},
    {6, 5, "               ╔═══════════════════════════════════════╗           "},
    {7, 5, "               ║                                       ║           "},
    {8, 5, "               ║   Tutti i periodi  di  assenza  dal   ║           "},
    {9, 5, "               ║   lavoro   per   maternita'    sono   ║      "},
    {10, 5, "               ║   riconosciuti      figurativamente   ║     "},
    {11, 5, "               ║   (gratuitamente)  per la pensione.   ║       "},
    {12, 5, "               ║   Servono  sia  per   maturare   il   ║         "},
    {13, 5, "               ║   diritto,  sia   per   determinare   ║         "},
    {14, 5, "               ║   l'importo mensile della pensione.   ║        "},
    {15, 5, "               ║                                       ║        "},
    {16, 5, "               ╚═══════════════════════════════════════╝        "},
};
}  // namespace

void pensionCreditScreen(Screen& screen) {
  screen.topicFrame();
  screen.show(kHowItCounts);
  screen.rule(3);
  screen.rule(18);
  screen.continuePrompt();
}

}  // namespace mamma
