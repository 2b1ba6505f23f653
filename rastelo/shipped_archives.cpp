/*
 * Creates the archive files from their layouts and converts society codes between numbers and
 * field text. A file is opened for creation, given its fields in layout order and only then
 * created; the counter also gets one record, its value written in the same form as the codes given
 * later.
 */
#include "rastelo/shipped_archives.hpp"

#include "pc/machine/disk.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/number_format.hpp"
#include "rastelo/layouts.hpp"

namespace rastelo {
namespace {

int createArchive(dbase::Kit& kit, const ArchiveLayout& layout, int& handle) {
  if (int s = kit.dbOpen(handle, layout.fileName, dbase::kFileTypeDbase3, dbase::kModeCreate); s != 0) return s;
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const FieldLayout& f = layout.fields[i];
    if (int s = kit.dbDefineField(handle, static_cast<int>(i + 1), f.name, f.type, f.width, f.decimals); s != 0) return s;
  }
  return kit.dbCreate(handle);
}

}  // namespace

std::string codeText(double code, int width) {
  // In a width of 5, 42 becomes " 42  ", while 12345 is six characters long with its blank and
  // becomes "12345".
  std::string text = pc::formatNumber(code);
  // Five digits fill the field without the sign's blank.
  if (text.size() > static_cast<size_t>(width) && text[0] == ' ') text.erase(0, 1);
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}

std::optional<double> storedCode(std::string_view text) {
  std::string_view digits = pc::trim(text, " ");
  // The length is taken after trimming, and a sign, a decimal point or a blank between digits also
  // gives nothing.
  if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  double code = 0;
  for (char c : digits) code = code * 10 + (c - '0');
  return code;
}

int writeShippedArchives(pc::Disk& disk, dbase::Date date) {
  dbase::Kit kit(disk, [date] { return date; });
  for (ArchiveId id : {ArchiveId::Societies, ArchiveId::Athletes, ArchiveId::Officials, ArchiveId::Counter}) {
    const ArchiveLayout& layout = archiveLayout(id);
    if (disk.exists(layout.fileName)) disk.remove(layout.fileName);
    int handle = 0;
    int status = createArchive(kit, layout, handle);
    if (status == 0 && id == ArchiveId::Counter) {
      std::string record(static_cast<size_t>(layout.recordLength()), ' ');
      status = kit.dbPutField(handle, 1, "", codeText(kFirstCounterValue, layout.fields[0].width), record);
      if (status == 0) status = kit.dbWriteRecord(handle, 1, record);
    }
    // The close is tried after a failure too, but its own status counts only when the steps before
    // it succeeded.
    int closed = kit.dbClose(handle);
    if (status == 0) status = closed;
    if (status != 0) return status;
  }
  return 0;
}

}  // namespace rastelo
