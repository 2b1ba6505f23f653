#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/bios_keys.hpp"
#include "rastelo/archives.hpp"

namespace rastelo {

struct Session;

// What the printer gets, line by line with the CR LF of the other programs of the disk. A printer
// that is not ready stops the run at once: "STAMPANTE NON PRONTA" on rows 21-22 and a key, the
// rows then put back as they were; nothing more is sent.
class PrintRun {
 public:
  explicit PrintRun(Session& session) : session_(session) {}
  bool line(std::string_view text);
  bool formFeed();
  bool failed() const { return failed_; }

 private:
  bool send(std::string_view bytes);
  Session& session_;
  bool failed_ = false;
};

inline constexpr char kPrintCancelled = static_cast<char>(pc::keys::kEsc);  // at the printer prompt

// Rows 23-25: prepare the printer, then "C" continuous forms or "S" single sheets (with the
// sheet choice) or any key; Esc cancels. Returns the key (C or S upper case, or Esc).
char printerPrompt(Session& session, bool sheetChoice);

// The lines of the record block of a record of the archive: its values as held in memory.
std::vector<std::string> recordBlock(ArchiveId archive, const std::array<std::string, ArchiveSlot::kMaxFields + 1>& values);
// The current record of the current archive.
bool printRecordBlock(Session& session, PrintRun& run);
// A line of 78 "=" and a form feed with no line end.
bool sheetEnd(PrintRun& run);

// F4 in consultation, "S" after an athlete or official of a society: the current record alone.
void printSingleRecord(Session& session);

// The print run of the print menu on the open archive: every record, or those whose society's
// name starts with a name typed in.
void printList(Session& session, bool bySociety);
// Main menu item 9.
void printMenu(Session& session);

}  // namespace rastelo
