#pragma once
namespace mamma {

struct Session;

void selfEmployedAllowanceScreen(Session& session);
void allowanceForEverybodyScreen(Session& session);
// The question under either allowance screen: true to go on to the rules for employees.
bool askRulesForEmployees(Session& session);

}  // namespace mamma
