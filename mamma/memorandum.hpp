#pragma once
namespace mamma {

struct Session;

void memorandum(Session& session);

}  // namespace mamma
