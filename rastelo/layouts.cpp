/*
 * Holds the tables that say which fields each archive has, how wide they are and where the entry
 * form puts them. Each table is built once, and archiveLayout hands out references to it. The
 * position of a field in its table is also its number, which fieldNumber gives from 1 and other
 * code uses as an index into the record's values. Moving or inserting a field therefore changes
 * the numbers of those after it.
 */
#include "rastelo/layouts.hpp"

#include "pc/machine/cp437.hpp"

namespace rastelo {
namespace {

using namespace pc::literals;

// The code comes first in each of the four archives, so it is field 1 everywhere.
const FieldLayout kCode{"CODICE", 'N', 5, 0, "", 0, 0, 0};

// A value must end before the next label on its row: SPORT starts at column 40 and takes 20, so it
// ends at 59, ahead of the label at 62. SOCIETA has to stay second, because printList searches
// field 2.
ArchiveLayout societies() {
  return {"SOCIETA.SPR",
          {kCode,
           {"SOCIETA", 'C', 20, 0, std::string("Società"_cp437), 4, 12, 3},
           {"SPORT", 'C', 20, 0, "Sport", 4, 40, 34},
           {"ANNO_FONDA", 'C', 4, 0, "Fondata nel", 4, 74, 62},
           {"INDIR_SEDE", 'C', 50, 0, "Indirizzo Sede Sociale", 6, 28, 3},
           {"TEL_SEDE", 'C', 15, 0, "Telefono", 7, 28, 3},
           {"INDIR_GARA", 'C', 50, 0, "Indirizzo Campo di Gara", 9, 28, 3},
           {"TEL_GARA", 'C', 15, 0, "Telefono", 10, 28, 3},
           {"INDIR_ALL1", 'C', 50, 0, std::string("Indirizzo 1° Campo All."_cp437), 12, 28, 3},
           {"TEL_ALL1", 'C', 15, 0, "Telefono", 13, 28, 3},
           {"INDIR_ALL2", 'C', 50, 0, std::string("Indirizzo 2° Campo All."_cp437), 15, 28, 3},
           {"TEL_ALL2", 'C', 15, 0, "Telefono", 16, 28, 3},
           {"INDIR_ALL3", 'C', 50, 0, std::string("Indirizzo 3° Campo All."_cp437), 18, 28, 3},
           {"TEL_ALL3", 'C', 15, 0, "Telefono", 19, 28, 3},
           {"NOTE", 'C', 15, 0, "Note", 21, 28, 3}}};
}

// The fields athletes and officials share, from the code to the telephone.
std::vector<FieldLayout> personFields() {
  return {kCode,
          {"SOCIETA", 'C', 20, 0, std::string("Società"_cp437), 4, 16, 3},
          {"COGNOME", 'C', 20, 0, "Cognome", 6, 16, 3},
          {"NOME", 'C', 20, 0, "Nome", 7, 16, 3},
          {"DATA_NASC", 'D', 8, 0, "Data Nascita", 9, 16, 3},
          {"CITTA_NASC", 'C', 20, 0, std::string("Città Nascita"_cp437), 9, 41, 27},
          {"INDIRIZZO", 'C', 50, 0, "Indirizzo", 11, 16, 3},
          {"TELEFONO", 'C', 15, 0, "Telefono", 12, 16, 3}};
}

ArchiveLayout athletes() {
  // The shared fields go in first, so they have numbers 1 to 8 for athletes and officials alike;
  // the fields of one archive alone start at 9.
  ArchiveLayout a{"ATLETI.SPR", personFields()};
  a.fields.insert(a.fields.end(), {{"PESO_KG", 'N', 6, 2, "Peso [Kg]", 14, 16, 3},
                                   {"ALTEZZA_MT", 'N', 4, 2, "Altezza [Mt]", 14, 41, 27},
                                   {"N_CARTELL", 'C', 10, 0, "Numero Cart.", 16, 16, 3},
                                   {"STATUS", 'C', 10, 0, "Status", 16, 41, 27},
                                   {"PROVENIENZ", 'C', 20, 0, "Provenienza", 17, 16, 3},
                                   {"QUOTE", 'N', 10, 0, "Quote Pagate", 19, 16, 3},
                                   {"VISITA_MED", 'D', 8, 0, "Visita medica", 19, 41, 27},
                                   {"NOTE", 'C', 15, 0, "Note", 21, 16, 3}});
  return a;
}

ArchiveLayout officials() {
  ArchiveLayout a{"DIRIGENT.SPR", personFields()};
  a.fields.insert(a.fields.end(), {{"QUALIFICA", 'C', 25, 0, "Qualifica", 16, 16, 3},
                                   {"N_CARTELL", 'C', 10, 0, "Numero Cart.", 18, 16, 3},
                                   {"NOTE", 'C', 15, 0, "Note", 21, 16, 3}});
  return a;
}

}  // namespace

int ArchiveLayout::recordLength() const {
  // The extra byte is the deletion mark that opens a dBASE record. The counter gives 1 + 5 = 6,
  // the athletes 242. Decimals are not added, since a dBASE width already includes them and the
  // point.
  int length = 1;
  for (const auto& f : fields) length += f.width;
  return length;
}

const ArchiveLayout& archiveLayout(ArchiveId id) {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const ArchiveLayout kSocieties = societies();
  static const ArchiveLayout kAthletes = athletes();
  static const ArchiveLayout kOfficials = officials();
  static const ArchiveLayout kCounter{"CODICE.SPR", {kCode}};
  switch (id) {
    case ArchiveId::Societies: return kSocieties;
    case ArchiveId::Athletes: return kAthletes;
    case ArchiveId::Officials: return kOfficials;
    case ArchiveId::Counter: break;
  }
  return kCounter;
}

// The name must match exactly, capitals included. "COGNOME" among the athletes stands at index 2
// and gives 3.
int fieldNumber(ArchiveId id, std::string_view name) {
  const auto& fields = archiveLayout(id).fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == name) return static_cast<int>(i + 1);
  return 0;
}

// Officials and the counter both give 3, so the two cannot occupy their slot at the same time.
int slotOf(ArchiveId id) { return id == ArchiveId::Counter ? 3 : static_cast<int>(id); }

}  // namespace rastelo
