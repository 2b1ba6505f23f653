#pragma once
#include <string_view>

#include "rastelo/archive_files.hpp"

namespace rastelo {

class ScreenPainter;

// What the screens open, read and close archives with: the steps of ArchiveFiles, a kit error
// reported on row 25 and the step abandoned.
class Archives : public ArchiveFiles {
 public:
  Archives(ScreenPainter& screen, dbase::Kit& kit);

  // Each returns false when the kit failed (and the failure is on the screen).
  bool openArchive(int& handle) { return reported(open(handle)); }
  bool loadDescriptors(int& handle) { return reported(readDescriptors(handle)); }
  bool readRecord(int& handle, double recordNumber) { return reported(read(handle, recordNumber)); }
  bool holdRecord(int handle, std::string_view image) { return reported(hold(handle, image)); }
  // A failed close is the file's: "ERRORE DI CREAZIONE FILE" and its name on rows 21-22, and a
  // key. A handle of 0 has nothing open: true, nothing shown.
  bool closeArchive(int& handle);

  // Row 25: "ERROR:", the code and the kit's text; a beep.
  void showKitError(int code);

 private:
  // True for 0; any other code is shown.
  bool reported(int status);

  ScreenPainter& screen_;
};

}  // namespace rastelo
