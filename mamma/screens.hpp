#pragma once
#include <cstdint>

#include "mamma/screen.hpp"

// The guide's screens, one file each; every path ends back at the title screen.
namespace mamma {

enum class ColourChoice { Colour, Monochrome };
ColourChoice colourQuestion(Screen& screen);

enum class TitleChoice { FindOutMore, Leave };
TitleChoice titleScreen(Screen& screen);

// Employed, self-employed or neither; returns when the path is back at the title screen.
void employmentQuestions(Screen& screen);

void selfEmployedAllowanceScreen(Screen& screen);
void allowanceForEverybodyScreen(Screen& screen);
// The question under either allowance screen: true to go on to the rules for employees.
bool askRulesForEmployees(Screen& screen);

// The five-topic menu; returns `topicChoice`, '1' to '6'.
uint8_t topicMenu(Screen& screen);
// Topic screens 1 to 4 (texts only, above the question rows).
void topicScreen(Screen& screen, int topic);
// From the topic `topicChoice` names to the memorandum.
void topicChain(Screen& screen, uint8_t topicChoice);

// Topic 5 to the memorandum.
void pensionTopic(Screen& screen);
void documentsScreen(Screen& screen);
void pensionCreditScreen(Screen& screen);
void memorandum(Screen& screen);

}  // namespace mamma
