/*
 * Leads the user by yes/no answers to the rules that fit her work. A yes to the first question
 * goes straight through the topic menu into the topic chain; a no draws the second question
 * beneath, shows one of two allowance screens and then offers the same menu.
 */
#include "mamma/employment_questions.hpp"

#include "mamma/allowance_screens.hpp"
#include "mamma/answer_fields.hpp"
#include "mamma/page.hpp"
#include "mamma/topic_chain.hpp"
#include "mamma/topic_menu.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
// yesNoField is told just the row, so the underscore must stay in column 56, here 7 + 49.
constexpr TextAt kEmployed[] = {
    {3, 7, "               Dipendente o autonoma? Comunque mamma    "_cp437},
    {8, 7, "    Sei una lavoratrice dipendente          s/n  _       "_cp437},
};
constexpr TextAt kSelfEmployed[] = {
    {12, 7, "    Sei una lavoratrice autonoma          "_cp437},
    {13, 7, "    (coltivatrice, artigiana, commerciante) s/n  _    "_cp437},
};
}  // namespace

void employmentQuestions(Session& session) {
  topicFrame(session);
  show(session, std::span(kEmployed).first(1));
  rule(session, 5);
  show(session, std::span(kEmployed).subspan(1));
  if (yesNoField(session, 8)) {
    topicChain(session, topicMenu(session));
    return;
  }
  rule(session, 10);
  show(session, kSelfEmployed);
  rule(session, 15);
  if (yesNoField(session, 13)) selfEmployedAllowanceScreen(session);
  else allowanceForEverybodyScreen(session);
  if (askRulesForEmployees(session)) topicChain(session, topicMenu(session));
}

}  // namespace mamma
