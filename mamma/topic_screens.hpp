#pragma once
namespace mamma {

struct Session;

// Topic screens 1 to 4 (texts only, above the question rows).
void topicScreen(Session& session, int topic);

}  // namespace mamma
