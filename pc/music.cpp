#include "pc/speaker.hpp"

namespace pc {

// The music command strings are played by the parser that lands with the runtime; until then a
// string sounds nothing.
void Speaker::play(std::string_view) {}

}  // namespace pc
