#pragma once
#include <cstdint>

namespace mamma {

struct Session;

// From the topic `topicChoice` names to the memorandum.
void topicChain(Session& session, uint8_t topicChoice);

}  // namespace mamma
