#include "rastelo/consultation.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

bool deleteRecord(Session& s, double recordNumber) {
  Archives& a = s.archives;
  ArchiveSlot& slot = a.slot();
  dbase::Kit& kit = a.kit();
  int& handle = a.handles.archive;
  int scratch = 0;
  // Under the disk's own temporary name: no file of the user's can be in its way.
  int status = kit.dbCreateScratchFor(scratch, handle);
  double written = 0;
  for (double x = 1; status == 0 && x <= slot.recordCount; ++x) {
    status = kit.dbReadRecord(handle, x, slot.recordBuffer);
    if (status == 0 && x != recordNumber) {
      status = kit.dbWriteRecord(scratch, written + 1, slot.recordBuffer);
      if (status == 0) ++written;
    }
  }
  if (status != 0) {
    a.showKitError(status);
    if (scratch != 0) kit.dbDiscard(scratch);
    return false;
  }
  // The archive's place can be taken only once it is closed.
  a.closeArchive(handle);
  if (status = kit.dbCloseReplacing(scratch, a.currentFile()); status != 0) {
    a.showKitError(status);
    return false;
  }
  slot.recordCount = written;
  return true;
}

}  // namespace rastelo
