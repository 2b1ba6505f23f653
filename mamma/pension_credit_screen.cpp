/*
 * Shows a boxed explanation of how maternity absences count for the pension and waits for Enter.
 * The frame is drawn first since topicFrame clears the screen, then the box, then the rules on
 * rows the box does not use.
 */
#include "mamma/pension_credit_screen.hpp"

#include "mamma/page.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
// Box lines start with 15 blanks from column 5, so the box spans columns 20 to 60. The blanks
// after its right edge vary in number but end by column 71, short of the frame's side at 75.
constexpr TextAt kHowItCounts[] = {
    {2, 13, "              Come vale per la pensione      "_cp437},
    {6, 5, "               ╔═══════════════════════════════════════╗           "_cp437},
    {7, 5, "               ║                                       ║           "_cp437},
    {8, 5, "               ║   Tutti i periodi  di  assenza  dal   ║           "_cp437},
    {9, 5, "               ║   lavoro   per   maternita'    sono   ║      "_cp437},
    {10, 5, "               ║   riconosciuti      figurativamente   ║     "_cp437},
    {11, 5, "               ║   (gratuitamente)  per la pensione.   ║       "_cp437},
    {12, 5, "               ║   Servono  sia  per   maturare   il   ║         "_cp437},
    {13, 5, "               ║   diritto,  sia   per   determinare   ║         "_cp437},
    {14, 5, "               ║   l'importo mensile della pensione.   ║        "_cp437},
    {15, 5, "               ║                                       ║        "_cp437},
    {16, 5, "               ╚═══════════════════════════════════════╝        "_cp437},
};
}  // namespace

void pensionCreditScreen(Session& session) {
  topicFrame(session);
  show(session, kHowItCounts);
  rule(session, 3);
  rule(session, 18);
  continuePrompt(session);
}

}  // namespace mamma
