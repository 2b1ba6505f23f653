/*
 * Runs the pension part of the guide as a fixed sequence with one optional step. The yes/no answer
 * decides just whether the documents screen comes in between; the pension credit screen and the
 * memorandum follow in either case.
 */
#include "mamma/pension_topic.hpp"

#include "mamma/answer_fields.hpp"
#include "mamma/documents_screen.hpp"
#include "mamma/memorandum.hpp"
#include "mamma/page.hpp"
#include "mamma/pension_credit_screen.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
// The answer underscore is 48 cells after column 8, which puts it in column 56 as in the other
// yes/no questions.
constexpr TextAt kPensions[] = {
    {2, 5, "                        Pensando al futuro                       "_cp437},
    {6, 7, "  La maternita' e' riconosciuta gratuitamente per la pensione"_cp437},
    {7, 7, "  (contributi figurativi).                      "_cp437},
    {11, 8, " L'Inps ti ha gia' comunicato questi contributi ?        "_cp437},
    {12, 8, "                                           s/n  _       "_cp437},
};
}  // namespace

void pensionTopic(Session& session) {
  topicFrame(session);
  show(session, kPensions);
  rule(session, 4);
  rule(session, 9);
  // Contributions already notified need no documents.
  if (!yesNoField(session, 12)) documentsScreen(session);
  pensionCreditScreen(session);
  memorandum(session);
}

}  // namespace mamma
