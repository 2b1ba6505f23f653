/*
 * Turns a record into the lines of its printed block and sends them to a PrintRun. recordBlock
 * only builds text, from the field values and the layout of the archive; printRecordBlock feeds it
 * the current record and stops when the printer fails. Each block opens with a rule and sheetEnd
 * adds one more, so the last block of a sheet is closed as well.
 */
#include "rastelo/record_block.hpp"

#include <algorithm>

#include "pc/machine/cp437.hpp"
#include "pc/runtime/answer_value.hpp"
#include "pc/runtime/number_mask.hpp"
#include "rastelo/print_run.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

const std::string kRule(78, '=');

}  // namespace

std::vector<std::string> recordBlock(ArchiveId archive, const std::array<std::string, ArchiveSlot::kMaxFields + 1>& values) {
  const auto& fields = archiveLayout(archive).fields;
  // Finds a value by field name. Values are numbered from 1 like the fields, so SPORT, at index 2
  // of the societies, is read from values[3]. The name must exist in the layout: an unknown one
  // would give the number after the last field. The reference return type avoids copying the
  // string.
  auto v = [&](std::string_view name) -> const std::string& {
    auto at = std::find_if(fields.begin(), fields.end(), [&](const FieldLayout& f) { return f.name == name; });
    return values[static_cast<size_t>(at - fields.begin() + 1)];
  };
  const std::string society(std::string("Società: "_cp437));
  if (archive == ArchiveId::Societies) {
    return {kRule,
            society + v("SOCIETA") + "  Sport :" + v("SPORT") + " Fondata nel " + v("ANNO_FONDA"),
            "",
            "Indirizzo Sede Sociale:  " + v("INDIR_SEDE"),
            "Telefono:                " + v("TEL_SEDE"),
            "Indirizzo Campo di Gara: " + v("INDIR_GARA"),
            "Telefono:                " + v("TEL_GARA"),
            std::string("Indirizzo 1° Campo All.: "_cp437) + v("INDIR_ALL1"),
            "Telefono:                " + v("TEL_ALL1"),
            std::string("Indirizzo 2° Campo All.: "_cp437) + v("INDIR_ALL2"),
            "Telefono:                " + v("TEL_ALL2"),
            std::string("Indirizzo 3° Campo All.: "_cp437) + v("INDIR_ALL3"),
            "Telefono:                " + v("TEL_ALL3"),
            "Note:                    " + v("NOTE")};
  }
  // These lines use only fields that athletes and officials share. The counter has none of them
  // and must not be passed in.
  std::vector<std::string> lines = {kRule,
                                    "Cognome:" + v("COGNOME") + " Nome: " + v("NOME") + society + v("SOCIETA"),
                                    "",
                                    "Nato a " + v("CITTA_NASC") + " il " + v("DATA_NASC"),
                                    "",
                                    "Indirizzo:  " + v("INDIRIZZO"),
                                    "Telefono:   " + v("TELEFONO"),
                                    ""};
  if (archive == ArchiveId::Athletes) {
    // QUOTE goes through a mask of ten "#", as many as its width. With these six lines an athlete
    // takes 14, like a society, so four blocks and the closing rule make 57; an official takes 11.
    lines.insert(lines.end(),
                 {"Peso: " + v("PESO_KG") + " Altezza: " + v("ALTEZZA_MT"), "",
                  "Numero Cartellino: " + v("N_CARTELL") + " Status: " + v("STATUS"), "Provenienza: " + v("PROVENIENZ"), "",
                  pc::formatMask("Quote ##########", pc::answerValue(v("QUOTE"))) + " Visita Medica il " + v("VISITA_MED") +
                      " Note: " + v("NOTE")});
  } else {
    lines.insert(lines.end(),
                 {"Qualifica: " + v("QUALIFICA") + " Numero Cartellino: " + v("N_CARTELL"), "", "Note: " + v("NOTE")});
  }
  return lines;
}

bool printRecordBlock(Session& s, PrintRun& run) {
  for (const auto& line : recordBlock(s.archives.current(), s.archives.slot().fieldValues))
    if (!run.line(line)) return false;
  return true;
}

// The form feed is sent only if the rule got through.
bool sheetEnd(PrintRun& run) { return run.line(kRule) && run.formFeed(); }

}  // namespace rastelo
