#pragma once

namespace rastelo {

class ArchiveFiles;

// Writes the current archive's field values as a record under the archive handle: appended when
// new (the values are then empty again), else over the current record, a date left as it was
// keeping its stored century. The kit's code, 0 when written; after a failure only the slot's
// record buffer has changed.
int saveRecord(ArchiveFiles& files, bool newRecord);

}  // namespace rastelo
