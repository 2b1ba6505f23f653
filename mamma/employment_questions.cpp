/*
 * Sorts the user into employee, self-employed or neither and runs the matching screens. A yes to
 * the first question goes straight to the topic menu; a no adds the second question below it, then
 * an allowance screen, from which the menu can still be reached.
 */
#include "mamma/answer_fields.hpp"
#include "mamma/screens.hpp"
#include "pc/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr TextAt kEmployed[] = {
    {3, 7, "               Dipendente o autonoma? Comunque mamma    "_cp437},
    {8, 7, "    Sei una lavoratrice dipendente          s/n  _       "_cp437},
};
constexpr TextAt kSelfEmployed[] = {
    {12, 7, "    Sei una lavoratrice autonoma          "_cp437},
    {13, 7, "    (coltivatrice, artigiana, commerciante) s/n  _    "_cp437},
};
}  // namespace

void employmentQuestions(PageWriter& screen) {
  screen.topicFrame();
  screen.show(std::span(kEmployed).first(1));
  screen.rule(5);
  screen.show(std::span(kEmployed).subspan(1));
  if (yesNoField(screen, 8)) {
    topicChain(screen, topicMenu(screen));
    return;
  }
  screen.rule(10);
  screen.show(kSelfEmployed);
  screen.rule(15);
  if (yesNoField(screen, 13))
    selfEmployedAllowanceScreen(screen);
  else
    allowanceForEverybodyScreen(screen);
  // On false the function just returns, and the loop in Guide::run shows the title again.
  if (askRulesForEmployees(screen)) topicChain(screen, topicMenu(screen));
}

}  // namespace mamma
