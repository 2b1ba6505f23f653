#pragma once
#include <cstdint>

namespace mamma {

struct Session;

// The five-topic menu; returns `topicChoice`, '1' to '6'.
uint8_t topicMenu(Session& session);

}  // namespace mamma
