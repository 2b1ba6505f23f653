/*
 * Drives the search menus and consultation screens with typed keys on a disk folder, then checks
 * the screen, the sounds and the archive files. registerDisk fills the archives, and a run starts
 * from one of the key constants and leaves its changes in the folder, so a later run on the same
 * disk sees them. Rows and columns count from 1. The colour byte 0x17 is plain text, 0x1F an
 * accent and 0x71 a highlighted field or list row. Files are checked by their length in bytes or
 * by reading the records back with dbfread, a step skipped when that module is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "pc/machine/machine.hpp"
#include "pc/testing/file_size_limit.hpp"
#include "pc/testing/outside_tool.hpp"
#include "rastelo/main_menu.hpp"
#include "rastelo/session.hpp"
#include "rastelo/shipped_archives.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

// The fourth to sixth choices of the main menu open the three search menus, so the number of Down
// keys picks the archive. The constants end in a blank because further keys are appended directly.
const std::string kSocieties = kToMainMenu + "Down Down Down Enter ";
const std::string kAthletes = kToMainMenu + "Down Down Down Down Enter ";
const std::string kOfficials = kToMainMenu + "Down Down Down Down Down Enter ";

// The blank after each copy keeps the key names apart. Zero times gives an empty string, which
// adds no key.
std::string repeat(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += key + " ";
  return s;
}

// Three societies, five athletes, two officials.
std::filesystem::path registerDisk() {
  // The tests lean on overlaps in these records: ROSS starts two surnames but not DE ROSSI, three
  // athletes share the date 19750512, and VERDI's 1915 has the two digits 15, which a typed date
  // would turn into 2015.
  auto disk = shippedDisk();
  addRecords(disk, ArchiveId::Societies,
             {{codeText(1, 5), "POLISPORTIVA ARNO", "CALCIO"},
              {codeText(2, 5), "VELOX", "NUOTO"},
              {codeText(3, 5), "ARNO NUOTO", "NUOTO"}});
  // The card is the eleventh field of an athlete and the tenth of an official, so its position,
  // counted from 1, is passed in.
  auto person = [](int code, const char* society, const char* surname, const char* name, const char* born, const char* card,
                   int cardField) {
    std::vector<std::string> r = {codeText(code, 5), society, surname, name, born};
    // Resizing first makes the card the last element and leaves the fields between birth date and
    // card empty. Because of those gaps, saving such a record brings up the missing-data question,
    // answered with "i" in the tests below.
    r.resize(static_cast<size_t>(cardField));
    r[static_cast<size_t>(cardField - 1)] = card;
    return r;
  };
  addRecords(disk, ArchiveId::Athletes,
             {person(1, "POLISPORTIVA ARNO", "ROSSI", "UGO", "19750512", "A1", 11),
              person(2, "VELOX", "DE ROSSI", "IVO", "19800101", "B2", 11),
              person(1, "POLISPORTIVA ARNO", "ROSSINI", "ADA", "19750512", "A3", 11),
              person(3, "ARNO NUOTO", "BIANCHI", "LEA", "19750512", "C4", 11),
              person(1, "POLISPORTIVA ARNO", "VERDI", "PIO", "19150303", "A5", 11)});
  // The second official's birth date is eight blanks. It reads back as an empty text, hence the
  // two bars in a row in a later expectation.
  addRecords(disk, ArchiveId::Officials,
             {person(1, "POLISPORTIVA ARNO", "NERI", "EVA", "19500101", "D1", 10),
              person(2, "VELOX", "GIALLI", "LUCA", "        ", "D2", 10)});
  return disk;
}

// Records read back with dbfread: the code, society, surname, name, birth date and card of each.
std::vector<std::string> people(const std::filesystem::path& file, int cardField) {
  std::vector<std::string> out;
  std::string all = dbfread(file);
  std::istringstream lines(all);
  std::string line;
  // The first line holds the counts and no bars, so it is taken whole before the splitting loop,
  // which indexes fields up to the card.
  std::getline(lines, line);
  out.push_back(line);
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string f; std::getline(parts, f, '|');) {
      // For a field of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
      // whole text is erased. Leading blanks stay, which is why codes read " 1".
      f.erase(f.find_last_not_of(' ') + 1);
      fields.push_back(f);
    }
    out.push_back(fields[0] + "|" + fields[1] + "|" + fields[2] + "|" + fields[3] + "|" + fields[4] + "|" +
                  fields[static_cast<size_t>(cardField - 1)]);
  }
  return out;
}

TEST(SearchMenu, ItemsPanelAndTheEmptyArchive) {
  auto r = runRastelo(shippedDisk(), kSocieties);
  expectText(r, 2, 51, "║ Società                    ║");
  expectText(r, 4, 51, "║ Tutti i dati               ║");
  expectText(r, 5, 51, "╚════════════════════════════╝");
  expectText(r, 3, 1, "Menù Ricerca Società");
  EXPECT_EQ(r.at(3, 1).attr, 0x1F);
  expectText(r, 5, 1, "Selezionare il tipo di ricerca desiderato");
  // Officials have one search more than societies, so End lands on row 5, where the societies'
  // panel already has its bottom border.
  auto officials = runRastelo(shippedDisk(), kOfficials + "End");
  expectText(officials, 3, 1, "Menù Ricerca Dirigenti");
  expectText(officials, 5, 52, " Tutti i dati               ");
  EXPECT_EQ(officials.at(5, 52).attr, 0x17) << "the fourth item selected";

  auto empty = runRastelo(shippedDisk(), kOfficials + "Enter");
  expectText(empty, 13, 1, "NESSUN RECORD INSERITO NELL'ARCHIVIO DIRIGENT.SPR");
  // Column 38 is the D of DIRIGENT.SPR: the file name stands out from the sentence around it.
  EXPECT_EQ(empty.at(13, 38).attr, 0x1F);
  expectText(empty, 14, 1, "Premere un tasto per tornare al menu' principale");
  EXPECT_EQ(empty.sounds.size(), 1u);
  auto back = runRastelo(shippedDisk(), kOfficials + "Enter Enter");
  // The number is not the count of Down keys: five of them from the first item lead to 7.
  EXPECT_EQ(selectedItem(back), 7) << "back on the main menu";
  expectText(back, 3, 1, "Consultazione Archivio Dirigenti");
}

TEST(SearchMenu, KeyEntryAndItsTests) {
  auto disk = registerDisk();
  auto box = runRastelo(disk, kAthletes + "Enter \"ro\"");
  expectText(box, 13, 7, "╔═══");
  expectText(box, 14, 7, "║ Inserire il cognome  ro");  // echoed as typed, upper-cased after
  // The question ends at column 27 and the field begins at 30. Its 20 columns run to 49, so column
  // 50 must be plain again.
  EXPECT_EQ(box.at(14, 30).attr, 0x71);
  EXPECT_EQ(box.at(14, 49).attr, 0x71);
  EXPECT_EQ(box.at(14, 50).attr, 0x17);
  expectText(box, 15, 75, "╝");
  auto date = runRastelo(disk, kAthletes + "Down Enter");
  expectText(date, 14, 9, "Inserire la data di nascita");
  expectText(date, 14, 38, "  -  -  ");

  struct Case {
    std::string keys;
    std::vector<std::string> lines;
  };
  // The limits are tested after Enter, not by the prompt stopping the typing: 21 letters and an
  // empty key are both refused, while 20 letters go on to the search.
  const std::string tooLong = "ERRORE: LA LUNGHEZZA DELLA CHIAVE DI RICERCA DEVE ESSERE > 0 E < 21";
  for (const Case& c : std::vector<Case>{
           {kAthletes + "Enter \"abcdefghijklmnopqrstu\" Enter", {tooLong}},
           {kAthletes + "Enter Enter", {tooLong}},
           {kSocieties + "Down Enter \"abcdefghijklmnopqrstu\" Enter", {tooLong}},
           {kAthletes + "Down Down Enter \"12345678901\" Enter",
            {"ERRORE: LA LUNGHEZZA DELLA CHIAVE DI RICERCA DEVE ESSERE > 0 E < 11"}},
           {kAthletes + "Down Enter \"30/02/75\" Enter",
            {"ERRORE: LA DATA NON E' CORRETTA", "IL FORMATO DEVE ESSERE GG/MM/AA OPPURE GG-MM-AA OPPURE GG.MM.AA"}},
       }) {
    SCOPED_TRACE(c.keys);
    auto r = runRastelo(disk, c.keys);
    // The error may take one or two lines from row 21, and the request for a key follows right
    // below it, on row 22 or 23.
    for (size_t i = 0; i < c.lines.size(); ++i) expectText(r, 21 + static_cast<int>(i), 1, c.lines[i]);
    expectText(r, 21 + static_cast<int>(c.lines.size()), 1, "Premere un tasto per continuare");
    EXPECT_EQ(r.sounds.size(), 1u);
    // The same keys are run again with one Enter more, which must clear the message and put the
    // question back.
    auto again = runRastelo(disk, c.keys + " Enter");
    expectText(again, 21, 1, std::string(40, ' '));
    // The field's column depends on the length of the question, for example 30 for the surname and
    // 38 for the date, so a highlight at one of these columns is enough.
    EXPECT_EQ(again.at(14, 30).attr == 0x71 || again.at(14, 38).attr == 0x71 || again.at(14, 40).attr == 0x71 ||
                  again.at(14, 28).attr == 0x71,
              true)
        << "asked again";
  }
  // A key of 20 characters is taken.
  auto twenty = runRastelo(disk, kAthletes + "Enter \"abcdefghijklmnopqrst\" Enter");
  expectText(twenty, 21, 1, "CHIAVE DI RICERCA NON TROVATA");
}

TEST(Consultation, ASurnameFindsItsPrefixOnly) {
  // The key is typed in lower case and the archive holds capitals. DE ROSSI contains ROSS but does
  // not start with it, so two rows are expected and the third must be blank.
  auto r = runRastelo(registerDisk(), kAthletes + "Enter \"ross\" Enter");
  expectText(r, 12, 1, "║Cognome              Nome                 Data N.  Cartellino║");
  expectText(r, 14, 2, "ROSSI                UGO                  12-05-75 A1        ");
  expectText(r, 15, 2, "ROSSINI              ADA                  12-05-75 A3        ");
  expectText(r, 16, 2, std::string(61, ' '));
  EXPECT_EQ(r.at(14, 2).attr, 0x71);
}

TEST(Consultation, DatesWithAnySeparatorFindTheSameAthletes) {
  auto disk = registerDisk();
  std::vector<std::string> lists;
  for (const char* date : {"12/05/75", "12.05.75", "12-05-75"}) {
    auto r = runRastelo(disk, kAthletes + "Down Enter \"" + date + "\" Enter");
    std::string rows;
    // Rows 12 to 17 take in the heading, the rule, the three matches and one blank row, so a
    // fourth match would show up as a difference. The matches stand in archive order, not sorted
    // by name.
    for (int row = 12; row <= 17; ++row) rows += r.text(row, 1, 63) + "\n";
    lists.push_back(rows);
  }
  EXPECT_EQ(lists[0],
            "║Data N.  Cognome              Nome                 Cartellino║\n"
            "╠═════════════════════════════════════════════════════════════╣\n"
            "║12-05-75 ROSSI                UGO                  A1        ║\n"
            "║12-05-75 ROSSINI              ADA                  A3        ║\n"
            "║12-05-75 BIANCHI              LEA                  C4        ║\n"
            "║                                                             ║\n");
  EXPECT_EQ(lists[1], lists[0]);
  EXPECT_EQ(lists[2], lists[0]);
}

TEST(Consultation, OneMatchIsShownOnItsForm) {
  // A single match skips the list and opens the form at once, which is why no second Enter is
  // needed here.
  auto r = runRastelo(registerDisk(), kAthletes + "Down Down Enter \"a5\" Enter");
  expectText(r, 6, 3, "Cognome      VERDI");
  // The form shows two digits of the year, so 1915 and 2015 would look alike on screen. The stored
  // century has to be checked in the file.
  expectText(r, 9, 16, "03-03-15");
  expectText(r, 25, 1, "F1 Correzione.  F2/F3 Avanti/Indietro. F4 Stampa. F5 Cancell. F10 per terminare.");
  EXPECT_EQ(r.at(25, 1).attr, 0x1F);
  EXPECT_EQ(r.at(25, 4).attr, 0x17);
  auto society = runRastelo(registerDisk(), kSocieties + "Enter \"velox\" Enter");
  expectText(society, 4, 12, "VELOX");
  expectText(society, 25, 1, "F1 Corr. F2/F3 Av./Ind. F4 Stampa F5 Cancell.  F6 Atleti F7 Dirigenti  F10 term.");
}

TEST(Consultation, NextAndPreviousMatchAndTheNotice) {
  auto disk = registerDisk();
  // Two athletes match, so a list comes first. Down and Enter open the second, ROSSINI, which is
  // the last match.
  const std::string second = kAthletes + "Enter \"ross\" Enter Down Enter ";
  auto atLast = runRastelo(disk, second + "F2");
  expectText(atLast, 23, 1, "CHIAVE DI RICERCA NON TROVATA");
  expectText(atLast, 24, 1, "Premere un tasto per continuare");
  // After the notice the form must still show the record it had, with the notice wiped and the key
  // line restored.
  auto kept = runRastelo(disk, second + "F2 Enter");
  expectText(kept, 6, 16, "ROSSINI");
  expectText(kept, 23, 1, std::string(29, ' '));
  expectText(kept, 25, 1, "F1 Correzione.");
  auto back = runRastelo(disk, second + "F2 Enter F3");
  // The trailing blank matters: without it the text would also fit ROSSINI, and a step back that
  // did nothing would pass.
  expectText(back, 6, 16, "ROSSI ");
  // The first F3 goes from ROSSINI to ROSSI, and the second finds nothing before it.
  auto first = runRastelo(disk, second + "F3 F3");
  expectText(first, 23, 1, "CHIAVE DI RICERCA NON TROVATA");
  auto next = runRastelo(disk, kAthletes + "Enter \"ross\" Enter Enter F2");
  expectText(next, 6, 16, "ROSSINI");
  // Keys that do nothing here beep; F6 is for societies only.
  EXPECT_EQ(runRastelo(disk, second + "\"x\" F6 PgDn").sounds.size(), 3u);
}

// Every name in the folder, those no DOS program sees too.
std::vector<std::string> hostFiles(const std::filesystem::path& disk) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(disk)) names.push_back(e.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted to let two listings be
  // compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Consultation, DeletingTheThirdOfFiveRecords) {
  auto disk = registerDisk();
  // End picks the search for all data, which lists the five records in archive order, so two Downs
  // reach ROSSINI.
  const std::string third = kAthletes + "End Enter Down Down Enter F5 ";
  auto asked = runRastelo(disk, third);
  expectText(asked, 23, 27, "CONFERMA CANCELLAZIONE (S/N)?");
  // The "x" beeps and leaves the question open, and "n" withdraws it. The record must survive this
  // run, as the next one deletes it from the same disk.
  auto kept = runRastelo(disk, third + "\"x\" \"n\"");
  EXPECT_EQ(kept.sounds.size(), 1u);
  expectText(kept, 23, 27, std::string(29, ' '));
  expectText(kept, 25, 1, "F1 Correzione.");
  // A file of the user's with a scratch-like name is none of the deletion's business.
  std::ofstream(disk / "CANCELLA.TMP") << "mio";
  // Listed after CANCELLA.TMP is made, so that the user's file belongs to the expected names.
  const auto filesBefore = hostFiles(disk);
  auto deleted = runRastelo(disk, third + "\"s\"");
  expectText(deleted, 3, 1, "Menù Ricerca Atleti");
  auto bytes = deleted.file("ATLETI.SPR");
  // The header is 32 bytes plus 32 for each of 16 fields plus an end byte, 545 in all. Four
  // records of 242 and the end mark make 1514, so the deleted record is gone from the file and not
  // just flagged.
  EXPECT_EQ(bytes.size(), 32u * 17 + 1 + 4 * 242 + 1);
  EXPECT_EQ(deleted.file("CANCELLA.TMP"), "mio");
  EXPECT_EQ(hostFiles(disk), filesBefore) << "no scratch file left";
  // The checks above need no outside tool and have run by now, so a skip loses the record contents
  // alone.
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingPythonModule("dbfread", "python3-dbfread"));
  EXPECT_EQ(
      people(disk / "ATLETI.SPR", 11),
      (std::vector<std::string>{"count 4 4", " 1|POLISPORTIVA ARNO|ROSSI|UGO|19750512|A1", " 2|VELOX|DE ROSSI|IVO|19800101|B2",
                                " 3|ARNO NUOTO|BIANCHI|LEA|19750512|C4", " 1|POLISPORTIVA ARNO|VERDI|PIO|19150303|A5"}));
}

TEST(Consultation, ADeletionStoppedHalfWayLeavesTheArchiveWhole) {
  auto disk = registerDisk();
  // A RunResult given just its disk reads a file of the folder without running the program.
  const std::string before = pc::testing::RunResult{.disk = disk}.file("ATLETI.SPR");
  // Declared outside the block so that the result outlives the limit.
  pc::testing::RunResult r;
  {
    // The limit is 545 + 484 + 100 = 1129 bytes, which cuts the third record after 100 of its 242.
    // It must end with the block, because registerDisk below writes a full athletes file of 1756
    // bytes.
    pc::testing::FileSizeLimit limit(32 * 17 + 1 + 2 * 242 + 100);  // the copy fails on its third record
    r = runRastelo(disk, kAthletes + "End Enter Enter F5 \"s\"");
  }
  expectText(r, 25, 1, "ERROR:");
  expectText(r, 24, 1, "Premere un tasto per continuare");
  EXPECT_EQ(r.file("ATLETI.SPR"), before);
  EXPECT_EQ(hostFiles(disk), hostFiles(registerDisk())) << "no scratch file left";
  // With room again the same deletion goes through.
  auto done = runRastelo(disk, kAthletes + "End Enter Enter F5 \"s\"");
  EXPECT_EQ(done.file("ATLETI.SPR").size(), before.size() - 242);
}

TEST(Consultation, CorrectingASocietysNameReachesItsAthletesAndOfficials) {
  auto disk = registerDisk();
  // F1 opens the correction, F3 empties the name and F2 saves. The "i" accepts the empty fields,
  // and wait:3 lets the confirmation pass before the F10 keys leave the screens.
  auto r = runRastelo(disk, kSocieties + "Enter \"poli\" Enter F1 F3 \"nuova arno\" F2 \"i\" wait:3 F10 F10 F10 F10");
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingPythonModule("dbfread", "python3-dbfread"));
  // The three athletes with code 1 get the new name and the two others keep theirs. VERDI's birth
  // date must be carried over as stored, since going through two digits would make it 2015.
  EXPECT_EQ(people(disk / "ATLETI.SPR", 11),
            (std::vector<std::string>{"count 5 5", " 1|NUOVA ARNO|ROSSI|UGO|19750512|A1", " 2|VELOX|DE ROSSI|IVO|19800101|B2",
                                      " 1|NUOVA ARNO|ROSSINI|ADA|19750512|A3", " 3|ARNO NUOTO|BIANCHI|LEA|19750512|C4",
                                      " 1|NUOVA ARNO|VERDI|PIO|19150303|A5"}))
      << "the year 1915 is kept";
  // The blank birth date of the official that is not renamed must stay blank.
  EXPECT_EQ(people(disk / "DIRIGENT.SPR", 10),
            (std::vector<std::string>{"count 2 2", " 1|NUOVA ARNO|NERI|EVA|19500101|D1", " 2|VELOX|GIALLI|LUCA||D2"}));
  auto societies = dbfread(disk / "SOCIETA.SPR");
  EXPECT_NE(societies.find(" 1   |NUOVA ARNO          |CALCIO"), std::string::npos) << societies;
}

// An athletes archive with a date field after the ones the program knows: a correction, a second
// save of it and the cascade of a society's new name write that field back as it was.
TEST(Consultation, AFieldAfterTheKnownOnesIsWrittenBackAsItWas) {
  // The layout is a copy with one date field added at its end, so the known fields keep their
  // places.
  ArchiveLayout longer = archiveLayout(ArchiveId::Athletes);
  longer.fields.push_back({"DATA_EXTRA", 'D', 8, 0, "", 0, 0, 0});
  auto athlete = [&](const char* code, const char* society, const char* surname, const char* extra) {
    // Five values are given and the list is stretched to the layout's length, which leaves the
    // fields between empty and puts the extra date last.
    std::vector<std::string> values = {code, society, surname, "UGO", "19750512"};
    values.resize(longer.fields.size());
    values.back() = extra;
    return recordImage(longer, values);
  };
  const std::vector<std::string> before = {athlete(" 1", "POLISPORTIVA ARNO", "ROSSI", "19890101"),
                                           athlete(" 2", "VELOX", "ROSSINI", "19890202"),
                                           athlete(" 1", "POLISPORTIVA ARNO", "VERDI", "19890303")};
  // The extra date fills the last 8 bytes of the record. The known fields and the deletion flag
  // take 242 bytes, so it starts at offset 242 of 250.
  const size_t extraAt = static_cast<size_t>(longer.recordLength() - 8);
  auto extras = [&](const pc::testing::RunResult& r) {
    std::vector<std::string> out;
    for (const auto& image : recordsOf(r.file("ATLETI.SPR"))) out.push_back(image.substr(extraAt, 8));
    return out;
  };
  const std::vector<std::string> kept = {"19890101", "19890202", "19890303"};

  auto disk = registerDisk();
  // Replaces the five athletes of registerDisk. The societies stay, because saving an athlete
  // looks its society up.
  writeArchive(disk, longer, before);
  auto corrected = runRastelo(disk, kAthletes + "Enter \"ross\" Enter Enter F1 F2 \"i\" wait:3 F2 \"i\" wait:3 F10");
  EXPECT_EQ(extras(corrected), kept);
  // Compares whole record images, so a change in padding or in another field is caught as well as
  // one in the extra date.
  EXPECT_EQ(recordsOf(corrected.file("ATLETI.SPR")), before) << "saved as it was read";

  // A fresh folder, as the run before has already saved into the old one.
  disk = registerDisk();
  writeArchive(disk, longer, before);
  auto cascaded = runRastelo(disk, kSocieties + "Enter \"poli\" Enter F1 F3 \"nuova arno\" F2 \"i\" wait:3 F10");
  EXPECT_EQ(extras(cascaded), kept);
  const auto records = recordsOf(cascaded.file("ATLETI.SPR"));
  ASSERT_EQ(records.size(), 3u);
  // The society's name follows the flag and the 5 places of the code, at offset 6. Without this
  // check the extra dates would also be kept by a cascade that wrote nothing.
  EXPECT_EQ(records[0].substr(6, 20), "NUOVA ARNO          ") << "the cascade did reach it";
}

TEST(Consultation, TheAthletesOfASocietyInTheList) {
  auto disk = shippedDisk();
  // The codes are " 1   " and " 12  ", alike in their first two characters, so a comparison that
  // stopped early would mix the two societies.
  addRecords(disk, ArchiveId::Societies, {{codeText(1, 5), "ARNO", "NUOTO"}, {codeText(12, 5), "VELOX", "VELA"}});
  std::vector<std::vector<std::string>> athletes;
  for (int i = 1; i <= 9; ++i) {
    athletes.push_back({codeText(12, 5), "VELOX", "ATLETA " + std::to_string(i), "N", "19900101"});
    if (i == 3) athletes.push_back({codeText(1, 5), "ARNO", "ALTRO", "N", "19900101"});
    // A code that starts like the society's is another society.
    if (i == 6) athletes.push_back({codeText(1, 5), "ARNO", "ALTRO", "N", "19900101"});
  }
  addRecords(disk, ArchiveId::Athletes, athletes);
  const std::string velox = kSocieties + "Enter \"velox\" Enter F6 ";
  auto list = runRastelo(disk, velox);
  expectText(list, 10, 1, "Selezionare l'atleta da visualizzare");
  auto names = [](const pc::testing::RunResult& r) {
    std::string s;
    // Rows 14 to 21 are the list's eight visible rows, one fewer than VELOX has athletes.
    for (int row = 14; row <= 21; ++row) s += r.text(row, 2, 8) + ",";
    return s;
  };
  EXPECT_EQ(names(list), "ATLETA 1,ATLETA 2,ATLETA 3,ATLETA 4,ATLETA 5,ATLETA 6,ATLETA 7,ATLETA 8,");
  // Seven Downs reach the last visible row. The eighth scrolls the list by one, so ATLETA 1 leaves
  // at the top and the highlight stays on row 21.
  auto down = runRastelo(disk, velox + repeat("Down", 8));
  EXPECT_EQ(names(down), "ATLETA 2,ATLETA 3,ATLETA 4,ATLETA 5,ATLETA 6,ATLETA 7,ATLETA 8,ATLETA 9,");
  EXPECT_EQ(down.at(21, 2).attr, 0x71);
  // Going up the same number of rows must bring back the first page with the highlight on row 14.
  auto up = runRastelo(disk, velox + repeat("Down", 8) + repeat("Up", 8));
  EXPECT_EQ(names(up), "ATLETA 1,ATLETA 2,ATLETA 3,ATLETA 4,ATLETA 5,ATLETA 6,ATLETA 7,ATLETA 8,");
  EXPECT_EQ(up.at(14, 2).attr, 0x71);

  auto shown = runRastelo(disk, velox + repeat("Down", 8) + "Enter");
  expectText(shown, 6, 16, "ATLETA 9");
  expectText(shown, 25, 1, "Premere un tasto qualsiasi per tornare alla società, S per stampare i dati");
  // The first Enter opens the athlete, and the second is the "any key" that returns to the
  // society.
  auto society = runRastelo(disk, velox + "Enter Enter");
  expectText(society, 4, 12, "VELOX");
  expectText(society, 25, 1, "F1 Corr.");
  // F10 in the list goes straight back to the society.
  auto left = runRastelo(disk, velox + "F10");
  expectText(left, 4, 12, "VELOX");

  auto none = runRastelo(disk, velox + "Enter Enter F7");
  expectText(none, 23, 1, "NESSUN DIRIGENTE REGISTRATO APPARTIENE ALLA SOCIETA'");
  expectText(none, 24, 1, "Premere un tasto per continuare");
  // VELOX is the single society the key finds, so F2 must report no further match. A search left
  // on athletes or officials would behave differently.
  auto after = runRastelo(disk, velox + "Enter Enter F7 Enter F2");
  expectText(after, 23, 1, "CHIAVE DI RICERCA NON TROVATA");  // the society's own search is back
}

TEST(Consultation, NoArchiveStaysOpenBackInTheMainMenu) {
  // An entry with a society look-up, a consultation with a society's athletes, a correction with
  // its cascade and a deletion, then F10 in the main menu: the kit must have every handle free.
  const std::string keys = std::string("Down Enter \"velox\" Enter \"neri\" F2 \"i\" wait:3 F10 ") +
                           "Down Down Enter Enter \"velox\" Enter F6 Enter Enter F1 F2 \"i\" wait:3 F10 F5 \"s\" F10 F10";
  int freeHandles = 0;
  pc::testing::RunOptions options;
  options.disk = registerDisk();
  options.keys = keys;
  auto r = pc::testing::runHeadless(
      [&](pc::Machine& m) {
        Session s(m);
        s.screen.setColourMode(true);
        runMainMenu(s);
        // The same small file is opened as often as the kit has handles. An archive left open
        // would hold one of them, an open would fail and the count would fall short.
        std::vector<int> handles(dbase::kMaxOpenFiles);
        for (int& h : handles) freeHandles += s.kit.dbOpen(h, "CODICE.SPR", 3, 0) == 0;
        return 0;
      },
      options);
  // The last F10 leaves the main menu. A run that stopped waiting for a key would mean that the
  // keys led elsewhere and the count was never reached.
  EXPECT_FALSE(r.stoppedWaiting) << r.stopReason;
  EXPECT_EQ(freeHandles, dbase::kMaxOpenFiles);
  EXPECT_EQ(r.file("SOCIETA.SPR").size(), 32u * 16 + 1 + 2 * 390 + 1) << "VELOX deleted";
}

}  // namespace
