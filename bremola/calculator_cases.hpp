#pragma once

namespace bremola {

struct Session;

enum class CalculatorCase { StrongAcid, StrongBase, WeakAcid, WeakBase };

// One case of the calculator, again and again while the user answers C at the continue prompt;
// returns when the calculator's menu is to be shown again.
void runCalculatorCase(Session& session, CalculatorCase which);

}  // namespace bremola
