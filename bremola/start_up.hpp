#pragma once

namespace bremola {

struct Session;

// Reads pesoatom.dat into the session's element table. When the file is missing, unreadable or
// short, says so, waits for a key and returns false: the program cannot go on without it.
bool loadElementTable(Session& session);

}  // namespace bremola
