#include "rastelo/file_check.hpp"

#include "pc/runtime/text_writer.hpp"
#include "rastelo/session.hpp"
#include "rastelo/shipped_archives.hpp"

namespace rastelo {
namespace {

// Open, and its first fields exactly as the program expects them; extra fields may follow.
bool fileIsGood(Session& s, ArchiveId id) {
  const ArchiveLayout& layout = archiveLayout(id);
  int& handle = s.archives.handles.startup;
  if (s.kit.dbOpen(handle, layout.fileName, dbase::kFileTypeDbase3, dbase::kModeOpen) != 0) return false;
  dbase::FileInfo info;
  bool good = s.kit.dbInfo(handle, info) == 0 && info.fieldCount >= static_cast<int>(layout.fields.size());
  for (size_t i = 0; good && i < layout.fields.size(); ++i) {
    const FieldLayout& want = layout.fields[i];
    dbase::FieldInfo got;
    good = s.kit.dbFieldInfo(handle, static_cast<int>(i + 1), got) == 0 && got.name == want.name && got.type == want.type &&
           got.width == want.width && got.decimals == want.decimals;
  }
  // A counter whose value is no code could give a code twice. (One without its record says so
  // itself, at the first new society.)
  if (good && id == ArchiveId::Counter && info.recordCount >= 1) {
    std::string record, value;
    good = s.kit.dbReadRecord(handle, 1, record) == 0 && s.kit.dbGetField(handle, 1, "", value, record) == 0 &&
           storedCode(value).has_value();
  }
  if (!good) {
    s.kit.dbClose(handle);
    return false;
  }
  s.archives.select(id);
  s.archives.closeArchive(handle);  // a failed close is reported there; the file itself was good
  return true;
}

void showWarning(Session& s, const std::string& fileName) {
  auto& w = s.screen.writer();
  w.color(7, 0);
  w.cls();
  const std::vector<std::string> lines = {"ATTENZIONE:",
                                          "",
                                          "",
                                          "Il file " + fileName + " non e' presente nel drive/directory",
                                          "corrente o e' errato: il programma non puo' funzionare.",
                                          "",
                                          "Copiare il file dal disco originale Norvale nel drive/directory corrente.",
                                          "",
                                          "",
                                          "Premere un tasto per terminare il programma."};
  for (size_t i = 0; i < lines.size(); ++i) {
    w.locate(3 + static_cast<int>(i), 1);
    w.print(lines[i]);
  }
  s.screen.waitKey();
}

}  // namespace

// False comes back after the user has pressed a key at the warning; ending the program is left to
// the caller.
bool checkFiles(Session& s) {
  for (ArchiveId id : {ArchiveId::Societies, ArchiveId::Athletes, ArchiveId::Officials, ArchiveId::Counter}) {
    if (!fileIsGood(s, id)) {
      showWarning(s, archiveLayout(id).fileName);
      return false;
    }
  }
  return true;
}

}  // namespace rastelo
