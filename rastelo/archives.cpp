#include "rastelo/archives.hpp"

#include "pc/runtime/number_format.hpp"
#include "pc/machine/strings.hpp"
#include "rastelo/screen_painter.hpp"

namespace rastelo {
Archives::Archives(ScreenPainter& screen, dbase::Kit& kit) : screen_(screen), kit_(kit) {
  for (int i = 1; i <= 3; ++i) slot(i).expectedLayout = &archiveLayout(static_cast<ArchiveId>(i));
  select(ArchiveId::Societies);
}

void Archives::select(ArchiveId id) {
  current_ = id;
  currentFile_ = archiveLayout(id).fileName;
}

bool Archives::openArchive(int& handle) {
  handle = 0;
  ArchiveSlot& s = slot();
  s.recordCount = 0;
  if (int status = kit_.dbOpen(handle, currentFile_, dbase::kFileTypeDbase3, dbase::kModeOpen); status != 0) {
    showKitError(status);
    return false;
  }
  dbase::FileInfo info;
  if (int status = kit_.dbInfo(handle, info); status != 0) {
    showKitError(status);
    // Closed as well as forgotten, so the kit's handle is not lost.
    kit_.dbClose(handle);
    return false;
  }
  s.recordCount = info.recordCount;
  s.fieldCount = info.fieldCount;
  s.recordLength = info.recordLength;
  return true;
}

bool Archives::loadDescriptors(int& handle) {
  ArchiveSlot& s = slot();
  s.fieldValues.fill({});
  s.storedDates.fill({});
  s.fieldTypes.fill(0);
  s.fieldWidths.fill(0);
  const int expected = static_cast<int>(expectedLayout().fields.size());
  for (int n = 1; n <= expected; ++n) {
    dbase::FieldInfo info;
    if (int status = kit_.dbFieldInfo(handle, n, info); status != 0) {
      showKitError(status);
      // Closed as well as forgotten, so the kit's handle is not lost.
      kit_.dbClose(handle);
      handle = 0;
      return false;
    }
    s.fieldTypes[static_cast<size_t>(n)] = info.type;
    s.fieldWidths[static_cast<size_t>(n)] = info.width;
  }
  return true;
}

bool Archives::readRecord(int& handle, double recordNumber) {
  ArchiveSlot& s = slot();
  if (int status = kit_.dbReadRecord(handle, recordNumber, s.recordBuffer); status != 0) {
    showKitError(status);
    return false;
  }
  return decodeFields(handle);
}

bool Archives::holdRecord(int handle, std::string_view image) {
  slot().recordBuffer.assign(image);
  return decodeFields(handle);
}

bool Archives::decodeFields(int handle) {
  ArchiveSlot& s = slot();
  const int count = std::min(s.fieldCount, ArchiveSlot::kMaxFields);
  for (int n = 1; n <= count; ++n) {
    auto& value = s.fieldValues[static_cast<size_t>(n)];
    if (int status = kit_.dbGetField(handle, n, "", value, s.recordBuffer); status != 0) {
      showKitError(status);
      return false;
    }
    if (s.fieldTypes[static_cast<size_t>(n)] == 'D') {
      s.storedDates[static_cast<size_t>(n)] = value;
      value = dateFromFile(value);
    }
  }
  return true;
}

bool Archives::closeArchive(int& handle) {
  // Only what is open is closed: after a failed open the kit's own reason stands alone.
  if (handle == 0) return true;
  if (kit_.dbClose(handle) == 0) return true;
  screen_.beep();
  screen_.put(21, 1, "ERRORE DI CREAZIONE FILE " + std::string(pc::trim(currentFile_, " ")), Colour::Normal);
  screen_.put(22, 1, "Premere un tasto per continuare", Colour::Normal);
  screen_.waitKey();
  return false;
}

void Archives::showKitError(int code) {
  std::string text = pc::formatNumber(code) + " " + dbase::dbErrorText(code);
  text.resize(73, ' ');
  screen_.put(25, 1, "ERROR:", Colour::Accent);
  screen_.put(text, Colour::Normal);
  screen_.beep();
}

std::string dateFromFile(std::string_view stored) {
  if (stored.size() < 8 || pc::blank(stored)) return std::string(stored);
  std::string held;
  held.append(stored.substr(6, 2)).append("-").append(stored.substr(4, 2)).append("-").append(stored.substr(2, 2));
  return held;
}

}  // namespace rastelo
