/*
 * Starts the shared titration module for a strong or a weak acid, keeping nothing itself.
 */
#include "bremola/titration_modules.hpp"

#include "bremola/titration_module.hpp"

namespace bremola {

void runStrongTitration(Session& session) { runTitrationModule(session, Titration::Strong); }

void runWeakTitration(Session& session) { runTitrationModule(session, Titration::Weak); }

}  // namespace bremola
