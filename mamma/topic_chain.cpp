/*
 * Takes the reader from the menu's choice through the topic screens to what follows them. A topic
 * asked for by number is followed by the end question, while the choice of all topics puts a
 * continue prompt under each of the four. Topic 5 has its own screen and comes after topic 4 in
 * both walks.
 */
#include "mamma/topic_chain.hpp"

#include "mamma/answer_fields.hpp"
#include "mamma/memorandum.hpp"
#include "mamma/page.hpp"
#include "mamma/pension_credit_screen.hpp"
#include "mamma/pension_topic.hpp"
#include "mamma/topic_screens.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr TextAt kEndQuestion[] = {
    {19, 5, "                      Per i punti seguenti      1              "_cp437},
    {20, 5, "                      Per il memorandum         2              "_cp437},
    {21, 5, "                         scelta   ══>  _                       "_cp437},
};
constexpr uint8_t kAllTopics = '6';

// Under a topic the user asked for: on to the next topic, or to the memorandum.
bool askForNextTopic(Session& session) {
  rule(session, 18);
  show(session, kEndQuestion);
  return oneOrTwoField(session, RowBlanking::When::OnValid);
}
}  // namespace

void topicChain(Session& session, uint8_t topicChoice) {
  if (topicChoice == '5') {
    pensionTopic(session);
    return;
  }
  const int first = topicChoice == kAllTopics ? 1 : topicChoice - '0';
  for (int topic = first; topic <= 4; ++topic) {
    topicScreen(session, topic);
    // '6' is above '0' + topic for every topic here, so it goes to the prompt; '3' passes the test
    // at topic 3 and again at 4.
    if (topicChoice >= '1' && topicChoice <= '0' + topic) {
      if (!askForNextTopic(session)) {
        pensionCreditScreen(session);
        memorandum(session);
        return;
      }
    } else {
      continuePrompt(session);
    }
  }
  pensionTopic(session);
}

}  // namespace mamma
