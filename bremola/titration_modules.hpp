#pragma once

namespace bremola {

struct Session;

// Choices 2 and 3 of the main menu. Each returns when the user leaves the module; the main menu is
// then drawn again from the beginning.
void runStrongTitration(Session& session);
void runWeakTitration(Session& session);

}  // namespace bremola
