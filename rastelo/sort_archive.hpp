#pragma once

namespace rastelo {

struct Session;

// Rewrites the open archive (descriptors loaded) in ascending order of the key field's bytes,
// records with equal keys in their old order; the old file stays as a .BAK copy. The archive is
// closed on return. Whatever fails, the archive is left as it was.
void sortArchive(Session& session, int keyField);

}  // namespace rastelo
