/*
 * Leads the user through topics 1 to 4 and on to the pension topic. A topic chosen by number is
 * followed by a question, whose answer either goes on to the next topic or turns off to the
 * pension credit screen and the memorandum. The choice for all topics puts a plain continue prompt
 * there instead.
 */
#include "mamma/answer_fields.hpp"
#include "mamma/screens.hpp"
#include "pc/cp437.hpp"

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
bool askForNextTopic(PageWriter& screen) {
  screen.rule(18);
  screen.show(kEndQuestion);
  return oneOrTwoField(screen, RowBlanking::When::OnValid);
}
}  // namespace

void topicChain(PageWriter& screen, uint8_t topicChoice) {
  if (topicChoice == '5') {
    pensionTopic(screen);
    return;
  }
  const int first = topicChoice == kAllTopics ? 1 : topicChoice - '0';
  for (int topic = first; topic <= 4; ++topic) {
    topicScreen(screen, topic);
    // Choices '1' to '4' pass on every turn, since the loop starts at the chosen topic. '6' is
    // above '0' + 4, so it always takes the other branch.
    if (topicChoice >= '1' && topicChoice <= '0' + topic) {
      if (!askForNextTopic(screen)) {
        pensionCreditScreen(screen);
        memorandum(screen);
        // Returning here keeps the pension topic below from following the memorandum.
        return;
      }
    } else {
      screen.continuePrompt();
    }
  }
  pensionTopic(screen);
}

}  // namespace mamma
