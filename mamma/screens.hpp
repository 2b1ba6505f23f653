#pragma once
#include <cstdint>

#include "mamma/page_writer.hpp"

// The guide's screens, one file each; every path ends back at the title screen.
namespace mamma {

enum class ColourChoice { Colour, Monochrome };
ColourChoice colourQuestion(PageWriter& screen);

enum class TitleChoice { FindOutMore, Leave };
TitleChoice titleScreen(PageWriter& screen);

// Employed, self-employed or neither; returns when the path is back at the title screen.
void employmentQuestions(PageWriter& screen);

void selfEmployedAllowanceScreen(PageWriter& screen);
void allowanceForEverybodyScreen(PageWriter& screen);
// The question under either allowance screen: true to go on to the rules for employees.
bool askRulesForEmployees(PageWriter& screen);

// The five-topic menu; returns `topicChoice`, '1' to '6'.
uint8_t topicMenu(PageWriter& screen);
// Topic screens 1 to 4 (texts only, above the question rows).
void topicScreen(PageWriter& screen, int topic);
// From the topic `topicChoice` names to the memorandum.
void topicChain(PageWriter& screen, uint8_t topicChoice);

// Topic 5 to the memorandum.
void pensionTopic(PageWriter& screen);
void documentsScreen(PageWriter& screen);
void pensionCreditScreen(PageWriter& screen);
void memorandum(PageWriter& screen);

}  // namespace mamma
