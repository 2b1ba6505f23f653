#pragma once
namespace mamma {

struct Session;

void documentsScreen(Session& session);

}  // namespace mamma
