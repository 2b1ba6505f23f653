#pragma once
#include "bremola/titration_curve.hpp"

namespace bremola {

struct Session;

// A titration module from its entry to the user's return to the main menu (or to the warning
// when the graphics mode cannot be set).
void runTitrationModule(Session& session, Titration titration);

}  // namespace bremola
