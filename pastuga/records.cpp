#include "pastuga/records.hpp"

#include <utility>
#include <vector>

#include "pc/machine/disk.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/machine/strings.hpp"

namespace pastuga {

namespace {

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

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
  if (file.error == pc::DosError::FileNotFound) return {std::nullopt, "pastuga: manca il file pastuga.rec, il gioco non può partire"};
  if (file.error != pc::DosError::None)
    return {std::nullopt, "pastuga: il file pastuga.rec non si legge (" + failure(file.error) + "), il gioco non può partire"};
  std::vector<std::string_view> all = lines(file.bytes);
  if (all.size() < 20) return {std::nullopt, "pastuga: il file pastuga.rec ha meno di 20 righe, il gioco non può partire"};
  Records r;
  for (size_t i = 0; i < 10; ++i) {
    r.recordNames[i] = std::string(pc::trim(all[2 * i], " "));
    r.recordScores[i] = static_cast<float>(pc::answerValue(all[2 * i + 1]));
  }
  return {r, ""};
}

std::string recordFileText(const Records& records) {
  std::string text;
  for (size_t i = 0; i < 10; ++i) text += records.recordNames[i] + "\r\n" + pc::printedNumber(records.recordScores[i]) + "\r\n";
  return text;
}

std::string writeRecords(pc::Disk& disk, const Records& records) {
  pc::DosError error = disk.writeFile(kRecordFile, recordFileText(records));
  if (error == pc::DosError::None) return "";
  return "pastuga: pastuga.rec non salvato, " + failure(error) + "; resta quello di prima";
}

bool entersTable(const Records& records, float score) { return score > records.recordScores[0]; }

void enterScore(Records& records, float score, std::string name) {
  records.recordScores[0] = score;
  records.recordNames[0] = std::move(name);
  for (size_t i = 0; i < 10; ++i)
    for (size_t j = i; j < 10; ++j)
      if (records.recordScores[j] < records.recordScores[i]) {
        std::swap(records.recordScores[i], records.recordScores[j]);
        std::swap(records.recordNames[i], records.recordNames[j]);
      }
}

}  // namespace pastuga
