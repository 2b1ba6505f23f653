#include "rastelo/deletion.hpp"

#include "rastelo/record_blocks.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

// Records `from` to the last one read and written one at a time, all but the deleted one.
int copyOneByOne(dbase::Kit& kit, int handle, int scratch, double from, double count, double deleted, std::string& buffer,
                 double& written) {
  int status = 0;
  for (double x = from; status == 0 && x <= count; ++x) {
    status = kit.dbReadRecord(handle, x, buffer);
    if (status == 0 && x != deleted) {
      status = kit.dbWriteRecord(scratch, written + 1, buffer);
      if (status == 0) ++written;
    }
  }
  return status;
}

// The block's records but the deleted one, in one append.
int appendKept(dbase::Kit& kit, int scratch, const RecordBlocks& block, double deleted, std::string& kept, double& written) {
  const size_t length = block.image(0).size();
  const std::string_view all(block.image(0).data(), block.count() * length);
  const double at = deleted - block.first();
  std::string_view records = all;
  if (at >= 0 && at < static_cast<double>(block.count())) {
    const auto skipped = static_cast<size_t>(at) * length;
    kept.assign(all.substr(0, skipped)).append(all.substr(skipped + length));
    records = kept;
  }
  int status = kit.dbAppendRecords(scratch, records);
  const size_t appended = records.size() / length;
  if (status == 0) written += static_cast<double>(appended);
  return status;
}

}  // namespace

// The kept records go over in blocks. A block that cannot be read or appended (an append that
// fails leaves the scratch file as it was) is done again record by record from its start, so the
// error is the one of the record it always was.
bool deleteRecord(Session& s, double recordNumber) {
  Archives& a = s.archives;
  ArchiveSlot& slot = a.slot();
  dbase::Kit& kit = a.kit();
  int& handle = a.handles.archive;
  int scratch = 0;
  // Under the disk's own temporary name: no file of the user's can be in its way.
  int status = kit.dbCreateScratchFor(scratch, handle);
  double written = 0;
  if (status == 0) {
    RecordBlocks blocks(kit, handle, slot.recordLength, 1, slot.recordCount, RecordBlocks::kBlockBytes);
    std::string kept;
    while (status == 0 && blocks.next()) {
      if (appendKept(kit, scratch, blocks, recordNumber, kept, written) != 0) {
        status = copyOneByOne(kit, handle, scratch, blocks.first(), slot.recordCount, recordNumber, slot.recordBuffer, written);
        break;
      }
      // The buffer ends on the last record read, as a copy record by record leaves it.
      slot.recordBuffer.assign(blocks.image(blocks.count() - 1));
    }
    if (status == 0 && blocks.status() != 0)
      status =
          copyOneByOne(kit, handle, scratch, blocks.nextRecord(), slot.recordCount, recordNumber, slot.recordBuffer, written);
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
