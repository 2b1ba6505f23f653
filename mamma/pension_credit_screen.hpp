/*
 * Declares the screen explaining how maternity absences count for the pension.
 */
#pragma once
namespace mamma {

struct Session;

void pensionCreditScreen(Session& session);

}  // namespace mamma
