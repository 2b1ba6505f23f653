#pragma once
#include "bremola/titration_curve.hpp"

namespace bremola {

struct Session;

// The data dialogue in its frame, every answer checked; returns once the base added is neither
// too little nor too much.
TitrationData askTitrationData(Session& session, Titration titration);

}  // namespace bremola
