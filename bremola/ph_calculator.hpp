#pragma once

namespace bremola {

struct Session;

// Choice 1 of the main menu: the pH calculator; returns with its choice 5.
void runCalculator(Session& session);

}  // namespace bremola
