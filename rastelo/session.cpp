/*
 * Gives the screen and kit the machine first, as the archives need both.
 */
#include "rastelo/session.hpp"

#include "pc/machine/machine.hpp"

namespace rastelo {

Session::Session(pc::Machine& m) : machine(m), screen(m), kit(m.disk()), archives(screen, kit) {}

}  // namespace rastelo
