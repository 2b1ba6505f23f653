#pragma once

namespace bremola {

struct Session;

enum class MainChoice { Calculator = 1, StrongTitration = 2, WeakTitration = 3, End = 4 };

// Draws the main menu and turns the theory pages until a choice 1-4 is typed.
MainChoice runMainMenu(Session& session);

}  // namespace bremola
