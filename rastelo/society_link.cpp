#include "rastelo/society_link.hpp"

#include <algorithm>
#include <optional>

#include "pc/machine/cp437.hpp"
#include "pc/machine/strings.hpp"
#include "rastelo/saved_archive.hpp"
#include "rastelo/search.hpp"
#include "rastelo/selection_list.hpp"
#include "rastelo/shipped_archives.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

// Codes beyond five digits would be cut and link athletes to the wrong society.
constexpr double kLastCode = 99999;
// What a counter that could give a code twice is reported as: a file not as it should be.
constexpr int kDamagedCounter = dbase::errors::kNotDbf;

// The highest code in the societies archive, open under the form's handle; nothing on a kit error,
// which is on the screen. Codes that are no number count as none.
std::optional<double> highestSocietyCode(Session& s) {
  Archives& a = s.archives;
  dbase::Kit& kit = a.kit();
  const int handle = a.handles.archive;
  dbase::FileInfo info;
  int status = kit.dbInfo(handle, info);
  double highest = 0;
  constexpr double kChunk = 1024;
  std::string records, code;
  for (double first = 1; status == 0 && first <= info.recordCount; first += kChunk) {
    const double count = std::min(kChunk, info.recordCount - first + 1);
    status = kit.dbReadRecords(handle, first, count, records);
    const auto length = static_cast<size_t>(info.recordLength);
    for (size_t at = 0; status == 0 && at < records.size(); at += length) {
      status = kit.dbGetField(handle, 1, "", code, std::string_view(records).substr(at, length));
      if (auto value = storedCode(code); status == 0 && value) highest = std::max(highest, *value);
    }
  }
  if (status != 0) {
    a.showKitError(status);
    return std::nullopt;
  }
  return highest;
}

// The counter file read, raised by one and written back; the new code's text, empty on failure.
std::string nextSocietyCode(Session& s, int codeWidth) {
  Archives& a = s.archives;
  int& handle = a.handles.counter;
  a.select(ArchiveId::Counter);
  ArchiveSlot& slot = a.slot();
  auto finish = [&](bool ok) {
    if (handle != 0 && !a.closeArchive(handle)) ok = false;
    return ok;
  };
  if (!finish(a.openArchive(handle) && a.loadDescriptors(handle) && a.readRecord(handle, 1))) return {};
  // A counter that is no code, or behind the codes already given, would give one of them again.
  const std::optional<double> last = storedCode(slot.fieldValues[1]);
  if (!last) {
    a.showKitError(kDamagedCounter);
    return {};
  }
  const std::optional<double> highest = highestSocietyCode(s);
  if (!highest) return {};
  if (*last < *highest) {
    a.showKitError(kDamagedCounter);
    return {};
  }
  const double next = *last + 1;
  if (next > kLastCode) {
    s.screen.beep();
    s.screen.put(23, 1, "NUMERO MASSIMO DI SOCIETA' RAGGIUNTO: NON E' POSSIBILE EFFETTUARE L'INSERIMENTO", Colour::Accent);
    return {};
  }
  std::string code = codeText(next, codeWidth);
  bool ok = a.openArchive(handle) && a.loadDescriptors(handle) && a.readRecord(handle, 1);
  if (ok) {
    std::string counterCode = code;
    counterCode.resize(static_cast<size_t>(slot.fieldWidths[1]), ' ');
    int status = a.kit().dbPutField(handle, 1, "", counterCode, slot.recordBuffer);
    if (status == 0) status = a.kit().dbWriteRecord(handle, 1, slot.recordBuffer);
    if (status != 0) a.showKitError(status);
    ok = status == 0;
  }
  return finish(ok) ? code : std::string{};
}

SocietyStep newSociety(Session& s) {
  Archives& a = s.archives;
  // File name and code width are taken now, because nextSocietyCode makes the counter the current
  // archive.
  const std::string file = a.currentFile();
  const int codeWidth = a.slot().fieldWidths[1];
  std::string code = nextSocietyCode(s, codeWidth);
  a.select(ArchiveId::Societies);
  a.setCurrentFile(file);
  if (code.empty()) return SocietyStep::Failed;
  a.slot().fieldValues[1] = code;
  return SocietyStep::Chosen;
}

void showChoicePrompt(ScreenPainter& screen) {
  screen.clearRegion(2, 1, 24, 80);
  screen.put(10, 1, "Selezionare la società di appartenenza"_cp437, Colour::Normal);
}

// On the societies archive, open: the society whose name starts with the key, or one picked
// from the list of those that do, or from all of them when none does.
SocietyStep chooseSociety(Session& s, const std::string& key) {
  Archives& a = s.archives;
  ScreenPainter& screen = s.screen;
  SearchState& search = s.search;
  search.searchKey = key;
  search.searchField = 2;
  search.exactMatch = false;
  search.listLayout = 1;
  const double count = a.slot().recordCount;
  if (count > 0) {
    a.currentRecord = 1;
    if (searchForward(s)) {
      // A kit error during the look ahead comes back through searchFailed, so that is tested
      // before the answer is used.
      const bool several = anotherMatchFollows(s);
      if (search.searchFailed) return SocietyStep::Failed;
      if (!several) return SocietyStep::Chosen;
      showChoicePrompt(screen);
      return selectionList(s) ? SocietyStep::Chosen : SocietyStep::NotChosen;
    }
  }
  screen.beep();
  screen.put(23, 1, "SOCIETA' DI APPARTENENZA NON TROVATA", Colour::Accent);
  screen.put(24, 1, "Premere un tasto per continuare", Colour::Accent);
  screen.waitKey();
  screen.clearRegion(23, 1, 24, 80);
  // With no society at all there is nothing to pick from.
  if (count == 0) return SocietyStep::NotChosen;
  a.currentRecord = 1;
  if (!a.readRecord(a.handles.archive, 1)) return SocietyStep::Failed;
  showChoicePrompt(screen);
  search.searchKey.clear();
  return selectionList(s) ? SocietyStep::Chosen : SocietyStep::NotChosen;
}

SocietyStep linkSociety(Session& s) {
  Archives& a = s.archives;
  const SavedArchive form(s);
  const std::string key(pc::trim(a.slot().fieldValues[2].substr(0, 20), " "));
  a.select(ArchiveId::Societies);
  int& handle = a.handles.archive;
  SocietyStep result = SocietyStep::Failed;
  if (a.openArchive(handle) && a.loadDescriptors(handle)) {
    result = chooseSociety(s, key);
    if (result == SocietyStep::Chosen) {
      const ArchiveSlot& society = a.slot();
      // The current slot is now that of the societies, so the form's record is reached through the
      // id noted at the start.
      ArchiveSlot& record = a.slot(slotOf(form.id()));
      record.fieldValues[1] = society.fieldValues[1];
      record.fieldValues[2] = society.fieldValues[2];
    }
  }
  // A failed close spoils a choice already made; NotChosen stays as it is, since it forbids saving
  // too.
  if (!a.closeArchive(handle) && result == SocietyStep::Chosen) result = SocietyStep::Failed;
  return result;
}

}  // namespace

SocietyStep societyStep(Session& s, bool newRecord) {
  if (s.archives.current() == ArchiveId::Societies) return newRecord ? newSociety(s) : SocietyStep::Chosen;
  return linkSociety(s);
}

}  // namespace rastelo
