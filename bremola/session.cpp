/*
 * Ties a session to its machine, which must outlive it.
 */
#include "bremola/session.hpp"

#include "pc/machine/machine.hpp"

namespace bremola {

Session::Session(pc::Machine& m) : machine(m), writer(m) {}

}  // namespace bremola
