/*
 * Ties a session and its writer to one caller-owned machine.
 */
#include "mamma/session.hpp"

namespace mamma {

Session::Session(pc::Machine& m) : machine(m), writer(m) {}

}  // namespace mamma
