#pragma once
#include <cstdint>

#include "mamma/page.hpp"

// The guide's screens, one file each; every path ends back at the title screen.
namespace mamma {

enum class ColourChoice { Colour, Monochrome };
ColourChoice colourQuestion(Session& session);

enum class TitleChoice { FindOutMore, Leave };
TitleChoice titleScreen(Session& session);

// Employed, self-employed or neither; returns when the path is back at the title screen.
void employmentQuestions(Session& session);

void selfEmployedAllowanceScreen(Session& session);
void allowanceForEverybodyScreen(Session& session);
// The question under either allowance screen: true to go on to the rules for employees.
bool askRulesForEmployees(Session& session);

// The five-topic menu; returns `topicChoice`, '1' to '6'.
uint8_t topicMenu(Session& session);
// Topic screens 1 to 4 (texts only, above the question rows).
void topicScreen(Session& session, int topic);
// From the topic `topicChoice` names to the memorandum.
void topicChain(Session& session, uint8_t topicChoice);

// Topic 5 to the memorandum.
void pensionTopic(Session& session);
void documentsScreen(Session& session);
void pensionCreditScreen(Session& session);
void memorandum(Session& session);

}  // namespace mamma
