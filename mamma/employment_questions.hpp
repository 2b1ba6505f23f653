#pragma once
namespace mamma {

struct Session;

// Employed, self-employed or neither; returns when the path is back at the title screen.
void employmentQuestions(Session& session);

}  // namespace mamma
