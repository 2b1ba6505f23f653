#include "mamma/answer_fields.hpp"
#include "mamma/screens.hpp"

namespace mamma {

namespace {
constexpr TextAt kPensions[] = {
    {2, 5, "                        Pensando al futuro                       "},
    {6, 7, "  La maternita' e' riconosciuta gratuitamente per la pensione"},
    {7, 7, "  (contributi figurativi).                      "},
    {11, 8, " L'Inps ti ha gia' comunicato questi contributi ?        "},
    {12, 8, "                                           s/n  _       "},
};
}  // namespace

void pensionTopic(Screen& screen) {
  screen.topicFrame();
  screen.show(kPensions);
  screen.rule(4);
  screen.rule(9);
  // Contributions already notified need no documents.
  if (!yesNoField(screen, 12)) documentsScreen(screen);
  pensionCreditScreen(screen);
  memorandum(screen);
}

}  // namespace mamma
