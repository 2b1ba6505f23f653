#pragma once
namespace mamma {

struct Session;

// Topic 5 to the memorandum.
void pensionTopic(Session& session);

}  // namespace mamma
