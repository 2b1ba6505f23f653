/*
 * Loads, saves and updates the table of the ten best scores. The file holds two lines per entry,
 * the name and then the score, with the lowest entry first, and the table in memory keeps that
 * order. Errors come back as finished Italian messages in UTF-8 rather than as exceptions, and the
 * caller decides how to show them.
 */
#include "pastuga/records.hpp"

#include <utility>

#include "pc/machine/disk.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/answer_value.hpp"
#include "pc/runtime/sequential_file.hpp"

namespace pastuga {

namespace {

// Gives only the reason; the callers put the file name and the consequence around it.
std::string failure(pc::DosError error) {
  switch (error) {
    case pc::DosError::WriteProtected: return "il disco è protetto dalla scrittura";
    case pc::DosError::WriteFault: return "il disco è pieno";
    case pc::DosError::NotReady: return "il disco non è pronto";
    default: return "errore del disco " + std::to_string(static_cast<int>(error));
  }
}

}  // namespace

RecordsRead readRecords(const pc::Disk& disk) {
  pc::Disk::ReadResult file = disk.readFile(kRecordFile);
  if (file.error == pc::DosError::FileNotFound)
    return {std::nullopt, "pastuga: manca il file pastuga.rec, il gioco non può partire"};
  if (file.error != pc::DosError::None)
    return {std::nullopt, "pastuga: il file pastuga.rec non si legge (" + failure(file.error) + "), il gioco non può partire"};
  // The game's lines hold their name and score whole; a Ctrl-Z is only a byte of them.
  pc::SequentialReader lines(file.bytes, pc::TextEnd::AtLastByte);
  Records r;
  // Lines after the twentieth are ignored; a missing one rejects the whole table.
  for (size_t i = 0; i < 10; ++i) {
    auto name = lines.line();
    auto score = lines.line();
    if (!name || !score) return {std::nullopt, "pastuga: il file pastuga.rec ha meno di 20 righe, il gioco non può partire"};
    r.recordNames[i] = std::string(pc::trim(*name, " "));
    r.recordScores[i] = static_cast<float>(pc::answerValue(*score));
  }
  return {r, ""};
}

std::string recordFileText(const Records& records) {
  pc::SequentialWriter file;
  for (size_t i = 0; i < 10; ++i) file.line(records.recordNames[i]).number(records.recordScores[i]);
  return file.bytes();
}

std::string writeRecords(pc::Disk& disk, const Records& records) {
  pc::DosError error = disk.writeFile(kRecordFile, recordFileText(records));
  if (error == pc::DosError::None) return "";
  return "pastuga: pastuga.rec non salvato, " + failure(error) + "; resta quello di prima";
}

// Looks at the first entry alone, which relies on ascending order: enterScore leaves the table so,
// and readRecords takes the file's order as it stands.
bool entersTable(const Records& records, float score) { return score > records.recordScores[0]; }

void enterScore(Records& records, float score, std::string name) {
  // Overwrites the lowest entry unconditionally, so entersTable has to be asked first.
  records.recordScores[0] = score;
  records.recordNames[0] = std::move(name);
  // Only the new entry is out of order, and each outer pass lifts it one place. Entering 5 into 1,
  // 2, 3, 5 gives 5, 2, 3, 5, then 2, 5, 3, 5, then 2, 3, 5, 5; the strict comparison stops it
  // below the old 5.
  for (size_t i = 0; i < 10; ++i)
    for (size_t j = i; j < 10; ++j)
      if (records.recordScores[j] < records.recordScores[i]) {
        std::swap(records.recordScores[i], records.recordScores[j]);
        std::swap(records.recordNames[i], records.recordNames[j]);
      }
}

}  // namespace pastuga
