/*
 * Fills in the entry forms for societies, athletes and officials by typed keys and checks the
 * screen and what reaches the archives. A new society takes its code from the counter in
 * CODICE.SPR, while an athlete or official is linked to a society found by the start of its name,
 * or chosen from a list, and gets that code and full name. Helpers build the key strings, a disk
 * with numbered societies and the expected dbfread lines. Smaller tests call codeText, checkDate,
 * storedDate and societyStep directly. The last group covers the field editor key by key, counting
 * beeps as well as text.
 */
#include <gtest/gtest.h>

#include "pc/machine/disk.hpp"
#include "pc/testing/outside_tool.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "rastelo/field_dates.hpp"
#include "rastelo/session.hpp"
#include "rastelo/shipped_archives.hpp"
#include "rastelo/society_link.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

// Pads with blanks on the right to the width of an archive field. A longer text would be cut to
// that width.
std::string pad(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// Keys that type each text into the next field of the form.
std::string fieldKeys(const std::vector<std::string>& texts) {
  std::string keys;
  // Enter ends each field, also one filled to its last place, as filling a field beeps but does
  // not leave it. An empty text just passes over the field.
  for (const auto& t : texts) keys += "\"" + t + "\" Enter ";
  return keys;
}

// Saves the form's values after the missing-data question ("I"), and lets the pause run out.
const std::string kSaveAnyway = "F2 \"i\" wait:3 ";
const std::string kSocietyForm = kToMainMenu + "Enter ";
const std::string kAthleteForm = kToMainMenu + "Down Enter ";
const std::string kOfficialForm = kToMainMenu + "Down Down Enter ";

// Every field of an athlete, so that nothing is missing.
std::vector<std::string> athlete(const std::string& society, const std::string& surname, const std::string& birth = "12/05/75",
                                 const std::string& visit = "10.01.20") {
  // Fifteen texts in the order of the form's fields. The code is not typed, since the link to the
  // society supplies it, and the lower case shows that the form stores capitals.
  return {society, surname,  "mario",  birth, "firenze", "via dei neri 4", "055 212121", "72.5", "1.8",
          "A123",  "attivo", "empoli", "150", visit,     "nessuna"};
}

std::string athleteLine(const std::string& code, const std::string& society, const std::string& surname, const std::string& birth,
                        const std::string& visit) {
  // The widths are those of the archive's 16 fields and add up to 241, one less than the record
  // with its deletion flag. The two dates are 8 digits already and need no padding.
  return pad(code, 5) + "|" + pad(society, 20) + "|" + pad(surname, 20) + "|" + pad("MARIO", 20) + "|" + birth + "|" +
         pad("FIRENZE", 20) + "|" + pad("VIA DEI NERI 4", 50) + "|" + pad("055 212121", 15) + "|" + pad("72.5", 6) + "|" +
         pad("1.8", 4) + "|" + pad("A123", 10) + "|" + pad("ATTIVO", 10) + "|" + pad("EMPOLI", 20) + "|" + pad("150", 10) + "|" +
         visit + "|" + pad("NESSUNA", 15) + "\n";
}

// The disk with societies of these names (codes 1, 2, ...) and the counter at their number.
std::filesystem::path diskWithSocieties(const std::vector<std::string>& names) {
  auto disk = shippedDisk();
  std::vector<std::vector<std::string>> records;
  // The code is the position in the list counted from 1, so a test can tell from " 3" that the
  // third name was linked.
  for (size_t i = 0; i < names.size(); ++i)
    records.push_back({codeText(static_cast<double>(i + 1), 5), names[i], "SPORT " + std::to_string(i + 1)});
  addRecords(disk, ArchiveId::Societies, records);
  pc::Disk d(disk);
  dbase::Kit kit(d);
  int h = 0;
  // EXPECT rather than ASSERT, because ASSERT can be used just in functions that return nothing.
  EXPECT_EQ(kit.dbOpen(h, "CODICE.SPR", 3, 0), 0);
  // The record is the blank deletion flag followed by the 5 places of the code. The counter holds
  // the last code given, so the next society gets names.size() + 1.
  EXPECT_EQ(kit.dbWriteRecord(h, 1, " " + codeText(static_cast<double>(names.size()), 5)), 0);
  EXPECT_EQ(kit.dbClose(h), 0);
  return disk;
}

std::string counterValue(const std::filesystem::path& disk) {
  std::string f = pc::testing::RunResult{.disk = disk}.file("CODICE.SPR");
  // One field of 5 after the header (32 + 32 + 1) and the deletion flag.
  return f.substr(66, 5);
}

TEST(EntryForm, ScreenOfTheAthleteForm) {
  auto r = runRastelo(shippedDisk(), kAthleteForm);
  expectText(r, 1, 29, "▒ SOCIETA' SPORTIVE ▒");
  EXPECT_EQ(r.at(1, 30).attr, 0x71);
  // Joins two corners of the frame into one comparison: its top left at row 3 and its bottom right
  // at row 22, column 80.
  EXPECT_EQ(r.text(3, 1, 2) + r.text(22, 80, 1), "╔═╝");
  expectText(r, 4, 3, "Società");
  expectText(r, 9, 27, "Città Nascita");
  expectText(r, 19, 27, "Visita medica");
  expectText(r, 21, 3, "Note");
  expectText(r, 25, 1, "↑↓ per muovere il cursore. F1 Aiuto. F2 Registrazione dati. F10 per terminare.");
  // The arrows at column 1 are accented, and the words from column 4 on are plain.
  EXPECT_EQ(r.at(25, 1).attr, 0x1F);
  EXPECT_EQ(r.at(25, 4).attr, 0x17);
  // The society field is being edited: a highlighted blank field with the cursor at its start.
  EXPECT_EQ(r.at(4, 16).attr, 0x71);
  // The field is 20 wide, from column 16 to 35, so column 36 must no longer be highlighted.
  EXPECT_EQ(r.at(4, 35).attr, 0x71);
  EXPECT_EQ(r.at(4, 36).attr, 0x17);
}

TEST(EntryForm, SocietiesTakeTheirCodesFromTheCounterFile) {
  auto disk = shippedDisk();
  // The second society is typed straight after the first, which works because a saved new record
  // leaves an empty form on its first field. Both leave fields blank, so both saves answer the
  // question with "i".
  auto r = runRastelo(disk, kSocietyForm + fieldKeys({"Polisportiva Arno", "calcio", "1921"}) + kSaveAnyway + "screen:" +
                                (disk / "after-first.txt").string() + " " + fieldKeys({"Canottieri", "canoa"}) + kSaveAnyway);
  EXPECT_EQ(counterValue(disk), " 2   ");
  // The form is empty again after a new record, on the society field.
  EXPECT_EQ(r.text(4, 12, 20), std::string(20, ' '));
  EXPECT_EQ(r.text(4, 40, 20), std::string(20, ' '));
  EXPECT_EQ(r.at(4, 12).attr, 0x71);
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingPythonModule("dbfread", "python3-dbfread"));
  // The eleven fields after the year: five pairs of 50 and 15, then one more of 15.
  const std::string rest = std::string("|") + pad("", 50) + "|" + pad("", 15) + "|" + pad("", 50) + "|" + pad("", 15) + "|" +
                           pad("", 50) + "|" + pad("", 15) + "|" + pad("", 50) + "|" + pad("", 15) + "|" + pad("", 50) + "|" +
                           pad("", 15) + "|" + pad("", 15) + "\n";
  EXPECT_EQ(dbfread(disk / "SOCIETA.SPR"), "count 2 2\n" + pad(" 1", 5) + "|" + pad("POLISPORTIVA ARNO", 20) + "|" +
                                               pad("CALCIO", 20) + "|1921" + rest + pad(" 2", 5) + "|" + pad("CANOTTIERI", 20) +
                                               "|" + pad("CANOA", 20) + "|    " + rest);
  EXPECT_EQ(dbfread(disk / "CODICE.SPR"), "count 1 1\n 2   \n");
}

TEST(EntryForm, CodesOfFiveDigitsAndTheLastCode) {
  // Up to four digits the code keeps a leading blank. At 10000 the digits need all five places and
  // the blank goes.
  EXPECT_EQ(codeText(9999, 5), " 9999");
  EXPECT_EQ(codeText(10000, 5), "10000");
  EXPECT_EQ(codeText(99999, 5), "99999");
  auto disk = shippedDisk();
  {
    // The counter at 99998: one more society fits, the next is refused.
    pc::Disk d(disk);
    dbase::Kit kit(d);
    int h = 0;
    ASSERT_EQ(kit.dbOpen(h, "CODICE.SPR", 3, 0), 0);
    // The first character is the deletion flag, so the field itself holds the five digits 99998.
    ASSERT_EQ(kit.dbWriteRecord(h, 1, " 99998"), 0);
    ASSERT_EQ(kit.dbClose(h), 0);
  }
  // The first society gets 99999, the largest number five places can hold. For the second no code
  // is left, so the refusal comes instead of a save and the counter stays where it was.
  auto r = runRastelo(disk, kSocietyForm + fieldKeys({"ultima"}) + kSaveAnyway + fieldKeys({"troppe"}) + "F2 \"i\"");
  expectText(r, 23, 1, "NUMERO MASSIMO DI SOCIETA' RAGGIUNTO: NON E' POSSIBILE EFFETTUARE L'INSERIMENTO");
  expectText(r, 24, 1, "Premere un tasto per continuare");
  EXPECT_EQ(counterValue(disk), "99999");
  auto societies = r.file("SOCIETA.SPR");
  EXPECT_EQ(societies.size(), 32u * 16 + 1 + 390 + 1) << "one society, the second not written";
  // The header takes 513 bytes and the flag one more. The 25 characters after that are the code
  // and the name.
  EXPECT_EQ(societies.substr(32 * 16 + 1 + 1, 25), "99999ULTIMA              ");
}

// The counter's field as given, beside the societies.
void setCounter(const std::filesystem::path& disk, const std::string& field) {
  pc::Disk d(disk);
  dbase::Kit kit(d);
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, "CODICE.SPR", 3, 0), 0);
  ASSERT_EQ(kit.dbWriteRecord(h, 1, " " + field), 0);
  ASSERT_EQ(kit.dbClose(h), 0);
}

TEST(EntryForm, ACounterThatIsNoCodeOrBehindTheSocietiesGivesNone) {
  struct Case {
    std::string counter;  // as it is when the new society is saved
    std::string code;     // the society's; empty: refused
  };
  // A counter of digits with blanks around them is taken if it is not below the highest society
  // code, here 5. So " 4   " is refused, since it would lead to a second society 5, while "00009"
  // counts as 9 and gives 10. The binary text is built with its length because it contains a zero
  // byte.
  const Case cases[] = {
      {"ABCDE", ""},      {std::string("\x01\xFF\0\x80\x1A", 5), ""},
      {"-5   ", ""},      {"1 2  ", ""},
      {"4.0  ", ""},      {" 4   ", ""},
      {"     ", ""},  // behind society 5
      {" 5   ", " 6   "}, {"00009", " 10  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("counter '" + c.counter + "'");
    auto disk = diskWithSocieties({"UNO", "DUE", "TRE", "QUATTRO", "CINQUE"});
    // Starts as a value that neither branch below expects, so a lambda that ended early at an
    // ASSERT cannot pass for a result.
    SocietyStep step = SocietyStep::NotChosen;
    std::string code;
    auto r = withSession(disk, [&](Session& s) {
      // The step works on the selected archive, which must be open with its descriptors loaded
      // before the call.
      s.archives.select(ArchiveId::Societies);
      ASSERT_TRUE(s.archives.openArchive(s.archives.handles.archive));
      ASSERT_TRUE(s.archives.loadDescriptors(s.archives.handles.archive));
      setCounter(disk, c.counter);  // changed while the program runs, after its start-up check
      step = societyStep(s, true);
      // Read before the session ends, as the values belong to its archive slot.
      code = s.archives.slot().fieldValues[1];
      s.archives.closeArchive(s.archives.handles.archive);
    });
    if (c.code.empty()) {
      EXPECT_EQ(step, SocietyStep::Failed);
      expectText(r, 25, 1, "ERROR: 115 File is not a valid DBF file");
      // A refusal must leave the counter byte for byte as it was, the binary one included.
      EXPECT_EQ(counterValue(disk), c.counter) << "the counter is not written";
    } else {
      EXPECT_EQ(step, SocietyStep::Chosen);
      EXPECT_EQ(code, c.code);
      // The counter is rewritten in the normal form of a code, so "00009" becomes " 10  " and not
      // "00010".
      EXPECT_EQ(counterValue(disk), c.code);
    }
  }
  // Through the form: the refusal waits for a key, and nothing is saved.
  auto disk = diskWithSocieties({"UNO", "DUE"});
  // The counter says 1 while two societies exist, so the next code would be 2, which DUE already
  // has.
  setCounter(disk, " 1   ");
  const std::string societies = pc::testing::RunResult{.disk = disk}.file("SOCIETA.SPR");
  auto r = runRastelo(disk, kSocietyForm + fieldKeys({"nuova"}) + "F2 \"i\"");
  expectText(r, 25, 1, "ERROR: 115 File is not a valid DBF file");
  expectText(r, 24, 1, "Premere un tasto per continuare");
  // The keys ran out while the program was waiting for one, which shows that the error stays up
  // until it is answered.
  EXPECT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(r.file("SOCIETA.SPR"), societies);
  EXPECT_EQ(counterValue(disk), " 1   ");
}

TEST(EntryForm, AnAthleteIsLinkedToTheOnlySocietyItsNameStarts) {
  auto disk = diskWithSocieties({"CANOTTIERI", "POLISPORTIVA ARNO", "POLO CLUB"});
  // POLISPORTIVA begins a single name, as POLO CLUB shares just its first three letters, so no
  // list appears. With nothing left blank, F2 saves without a question.
  runRastelo(disk, kAthleteForm + fieldKeys(athlete("polisportiva", "rossi")) + "F2 wait:3");
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingPythonModule("dbfread", "python3-dbfread"));
  // The society's code and whole name; the birth date of the last century, the visit of this one.
  EXPECT_EQ(dbfread(disk / "ATLETI.SPR"),
            "count 1 1\n" + athleteLine(" 2", "POLISPORTIVA ARNO", "ROSSI", "19750512", "20200110"));
}

TEST(EntryForm, TwoMatchingSocietiesBringTheListAndF10SavesNothing) {
  // Three names begin with ARNO once the blank typed after it is trimmed. With the blank kept,
  // ARNOLDI would not match.
  auto disk = diskWithSocieties({"ARNO NUOTO", "CANOTTIERI", "ARNO CALCIO", "ARNOLDI"});
  const std::string keys = kAthleteForm + fieldKeys(athlete("arno ", "bianchi")) + "F2 ";
  auto list = runRastelo(disk, keys);
  expectText(list, 10, 1, "Selezionare la società di appartenenza");
  EXPECT_EQ(
      list.text(11, 1, 43), "╔" + [] {
        // The line character takes several bytes in UTF-8, so it cannot be repeated with the
        // string constructor that takes a count and a char.
        std::string s;
        for (int i = 0; i < 41; ++i) s += "═";
        return s;
      }() + "╗");
  expectText(list, 12, 1, "║Società              Sport               ║");
  expectText(list, 14, 2, "ARNO NUOTO           SPORT 1             ");
  expectText(list, 15, 2, "ARNO CALCIO          SPORT 3             ");
  EXPECT_EQ(list.text(16, 2, 41), "ARNOLDI              SPORT 4             ") << "the key is trimmed";
  EXPECT_EQ(list.text(17, 2, 41), std::string(41, ' '));
  EXPECT_EQ(list.at(14, 2).attr, 0x71);
  EXPECT_EQ(list.at(15, 2).attr, 0x17);
  expectText(list, 25, 1, "↑ ↓  per muoveve il cursore.     ENTER◄┘ per scegliere.     F10 - per terminare.");

  // Leaving the list chooses no society, and an athlete without one is not stored: the file keeps
  // its empty length of 546 bytes.
  auto refused = runRastelo(disk, keys + "F10");
  expectText(refused, 23, 1, "SOCIETA' NON SELEZIONATA: NON E' POSSIBILE EFFETTUARE L'INSERIMENTO");
  expectText(refused, 24, 1, "Premere un tasto per continuare");
  EXPECT_EQ(refused.file("ATLETI.SPR").size(), 32u * 17 + 1 + 1) << "nothing written";

  // The second row is ARNO CALCIO, so its code must be 3. The code follows the society and not its
  // place in the list, which is 2.
  runRastelo(disk, keys + "Down Enter wait:3");
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingPythonModule("dbfread", "python3-dbfread"));
  EXPECT_EQ(dbfread(disk / "ATLETI.SPR"), "count 1 1\n" + athleteLine(" 3", "ARNO CALCIO", "BIANCHI", "19750512", "20200110"));
}

TEST(EntryForm, NoMatchingSocietyBringsTheListOfAll) {
  auto disk = diskWithSocieties({"CANOTTIERI", "POLISPORTIVA ARNO"});
  const std::string keys = kOfficialForm +
                           fieldKeys({"velox", "verdi", "anna", "01/01/50", "pisa", "via roma", "050", "presidente", "D9", "-"}) +
                           "F2 ";
  auto notice = runRastelo(disk, keys);
  expectText(notice, 23, 1, "SOCIETA' DI APPARTENENZA NON TROVATA");
  expectText(notice, 24, 1, "Premere un tasto per continuare");
  // None of the other texts fills its field, while the date 01/01/50 takes all 8 places and beeps
  // at the last.
  EXPECT_EQ(notice.sounds.size(), 2u) << "the date's last place and the notice";
  auto list = runRastelo(disk, keys + "Enter");
  // The notice is 36 characters long and must be wiped before the list is used.
  EXPECT_EQ(list.text(23, 1, 36), std::string(36, ' '));
  expectText(list, 14, 2, "CANOTTIERI");
  expectText(list, 15, 2, "POLISPORTIVA ARNO");
  runRastelo(disk, keys + "Enter Down Enter wait:3");
  auto officials = pc::testing::RunResult{.disk = disk}.file("DIRIGENT.SPR");
  ASSERT_EQ(officials.size(), 32u * 12 + 1 + 209 + 1);
  // Read by offset, so this needs no outside tool: the flag, 5 places of code and 20 of name make
  // the 26 characters.
  EXPECT_EQ(officials.substr(32 * 12 + 1, 26), "  2   POLISPORTIVA ARNO   ");
  // The birth date follows the flag, the code and three fields of 20, at 1 + 5 + 60 = 66.
  EXPECT_EQ(officials.substr(32 * 12 + 1 + 66, 8), "19500101");
}

TEST(EntryForm, NoSocietyAtAllRefusesTheAthlete) {
  auto disk = shippedDisk();
  // With no society to offer there is nothing to choose from, so a single Enter after F2 already
  // leads to the refusal.
  auto r = runRastelo(disk, kAthleteForm + fieldKeys(athlete("arno", "neri")) + "F2 Enter");
  expectText(r, 23, 1, "SOCIETA' NON SELEZIONATA: NON E' POSSIBILE EFFETTUARE L'INSERIMENTO");
  EXPECT_EQ(r.file("ATLETI.SPR").size(), 32u * 17 + 1 + 1);
}

TEST(EntryForm, MissingDataAsksCorrectOrInsert) {
  auto disk = diskWithSocieties({"ARNO"});
  // F2 is pressed on the third field, at row 7, after two have been filled. Going back with "c"
  // must return to that field.
  const std::string keys = kAthleteForm + fieldKeys({"arno", "rossi"}) + "F2 ";
  auto asked = runRastelo(disk, keys);
  expectText(asked, 23, 1, "MANCANO UNO O PIU' DATI");
  expectText(asked, 24, 1, "Battere  C  per correggere i dati -  I  per inserire ugualmente");
  EXPECT_EQ(asked.at(23, 1).attr, 0x1F);
  // Other keys beep; "c" goes back to the form and saves nothing.
  auto corrected = runRastelo(disk, keys + "\"x\" \"c\"");
  EXPECT_EQ(corrected.sounds.size(), 2u);
  EXPECT_EQ(corrected.text(23, 1, 23), std::string(23, ' '));
  EXPECT_EQ(corrected.text(6, 16, 5), "ROSSI") << "the values stay";
  EXPECT_EQ(corrected.at(7, 16).attr, 0x71) << "on the field where F2 was pressed";
  EXPECT_EQ(corrected.file("ATLETI.SPR").size(), 32u * 17 + 1 + 1);
  // No wait:3 follows the "i", so the confirmation is looked at while its pause still lasts.
  auto inserted = runRastelo(disk, keys + "\"i\"", 1.0);
  expectText(inserted, 23, 1, "I DATI SONO STATI REGISTRATI");
  EXPECT_EQ(inserted.file("ATLETI.SPR").size(), 32u * 17 + 1 + 242 + 1);
}

TEST(EntryForm, ABlankNoteAloneIsMissingData) {
  auto disk = diskWithSocieties({"ARNO"});
  std::vector<std::string> values = athlete("arno", "rossi");
  // Fourteen fields are filled and just the last is blank, so a check that stopped one field short
  // would let the record through.
  values.back() = "";
  auto r = runRastelo(disk, kAthleteForm + fieldKeys(values) + "F2");
  expectText(r, 23, 1, "MANCANO UNO O PIU' DATI");
  EXPECT_EQ(r.file("ATLETI.SPR").size(), 32u * 17 + 1 + 1) << "nothing written yet";
}

TEST(EntryForm, DatesOfTheFormAreChecked) {
  auto disk = diskWithSocieties({"ARNO"});
  struct Case {
    const char* birth;
    const char* visit;
    bool saved;
  };
  // The birth and the visit date are each made wrong while the other is right, so testing one of
  // the two would not be enough.
  for (const Case& c : std::vector<Case>{{"29/02/88", "01/01/90", true},
                                         {"29/02/89", "01/01/90", false},
                                         {"31/04/89", "01/01/90", false},  // a bad birth date, a good visit
                                         {"12-05.75", "01.01/90", true},   // separators mixed
                                         {"01/01/90", "30/02/90", false}}) {
    SCOPED_TRACE(std::string(c.birth) + " " + c.visit);
    // The disk is shared by the cases and grows with each save, so the length is taken anew before
    // every run.
    const size_t before = pc::testing::RunResult{.disk = disk}.file("ATLETI.SPR").size();
    auto r = runRastelo(disk, kAthleteForm + fieldKeys(athlete("arno", "rossi", c.birth, c.visit)) + "F2", 1.0);
    if (c.saved) {
      expectText(r, 23, 1, "I DATI SONO STATI REGISTRATI");
      EXPECT_EQ(r.file("ATLETI.SPR").size(), before + 242);
    } else {
      expectText(r, 23, 1, "ERRORE: FORMATO DATA NON CORRETTO - DEVE ESSERE GG/MM/AA O GG-MM-AA O GG.MM.AA");
      expectText(r, 24, 1, "Premere un tasto per correggere");
      EXPECT_EQ(r.file("ATLETI.SPR").size(), before);
    }
  }
}

TEST(EntryForm, CheckDate) {
  struct Case {
    const char* date;
    bool valid;
  };
  // Day and month need two digits within the month's length, and each separator may be a slash, a
  // hyphen or a point on its own. A year divisible by 4 has a 29 February, 00 included, which fits
  // 2000. Blanks never stand in for digits or separators.
  for (const Case& c : std::vector<Case>{{"28/02/89", true},
                                         {"29/02/00", true},
                                         {"29/02/92", true},  // every fourth year, not only every eighth
                                         {"29/02/90", false},
                                         {"30/04/89", true},
                                         {"31/12/89", true},
                                         {"32/01/89", false},
                                         {"00/01/89", false},
                                         {"10/00/89", false},
                                         {"10/13/89", false},
                                         {"12.05/75", true},
                                         {"12 05 75", false},
                                         {"01/01/  ", false},  // blanks would be stored as they are
                                         {" 1/02/88", false},
                                         {"  -  -  ", false}})
    EXPECT_EQ(checkDate(c.date), c.valid) << c.date;
}

TEST(EntryForm, CenturyOfATypedDate) {
  // Two-digit years up to the current one belong to this century and later ones to the last. With
  // 2026 as the current year, 26 becomes 2026 and 27 becomes 1927, so no typed date has a year in
  // the future.
  EXPECT_EQ(storedDate("12/05/75", 2026), "19750512");
  EXPECT_EQ(storedDate("01-02-26", 2026), "20260201");
  EXPECT_EQ(storedDate("01.02.27", 2026), "19270201");
  EXPECT_EQ(storedDate("29/02/00", 2026), "20000229");
}

// The value a field shows after the keys are typed into it and it is left with Enter.
struct EditCase {
  const char* keys;
  int row;
  int column;
  const char* shown;
  size_t beeps;
};

void expectEdits(const std::string& form, const std::vector<EditCase>& cases) {
  for (const auto& c : cases) {
    // Every case starts on a new disk and an empty form. The closing Enter leaves the field, so
    // the value is seen as the form keeps it and not as it looks during editing.
    auto r = runRastelo(shippedDisk(), form + c.keys + " Enter");
    const std::string shown = c.shown;
    // The length of the expected text sets how many columns are read, so trailing blanks in it
    // prove that nothing follows the value. Bytes equal columns here because the texts are ASCII.
    EXPECT_EQ(r.text(c.row, c.column, static_cast<int>(shown.size())), shown) << c.keys;
    EXPECT_EQ(r.sounds.size(), c.beeps) << c.keys;
  }
}

// Typing replaces what is under the cursor unless Ins is on. After "abcde" two Lefts put the
// cursor on the D, so Backspace removes the C and leaves ABDE. With 1 in the year and Ins on,
// typing 2345 at the start gives 21, 231 and 2341, and the 5 then takes the last place from the 1.
TEST(EntryForm, FieldEditorKeys) {
  // The society's name (20 characters) and the year of foundation (4): row 4, columns 12 and 74.
  expectEdits(kSocietyForm, {
                                {"\"abcde\"", 4, 12, "ABCDE ", 0},
                                {"\"abcde\" Home Del", 4, 12, "BCDE ", 0},
                                {"\"abcde\" Left Left Backspace", 4, 12, "ABDE ", 0},
                                {"Backspace", 4, 12, "  ", 1},
                                {"Left", 4, 12, "  ", 1},
                                {"\"abc\" Home Ins \"xy\"", 4, 12, "XYABC ", 0},
                                {"\"abc\" Home Ins Ins \"xy\"", 4, 12, "XYC ", 0},
                                {"\"abc\" Home End \"d\"", 4, 12, "ABCD ", 0},
                                {"\"abc\" Esc \"z\"", 4, 12, "Z   ", 0},
                                {"\"a\" Enter Up \"xyz\" Esc \"b\"", 4, 12, "B ", 0},  // Esc: the text on entering
                                {"\"Città\"", 4, 12, "CITT ", 1},                      // beyond ASCII is refused
                                {"Enter Enter \"19211\"", 4, 74, "1921", 2},           // the last place beeps
                                {"Enter Enter \"12\" Right Right", 4, 74, "12  ", 1},
                                {"Enter Enter \"1\" Ins Home \"2345\"", 4, 74, "2345", 1},
                                {"F5 PgDn Tab \"a\"", 4, 12, "A ", 3},
                                // a full field: the cursor past the end deletes the last character
                                {"\"abcdefghijklmnopqrst\" Del", 4, 12, "ABCDEFGHIJKLMNOPQRS  ", 1},
                            });
}

// In a date the separators have fixed places: after "12" the digits 3, 0 and 5 are each refused,
// which makes three beeps and leaves "12". In a number a second point, a minus and letters are
// refused. Leaving a number cuts it at the cursor, so Up and two Rights turn 12.50 into 12, while
// End first keeps it whole.
TEST(EntryForm, NumberAndDateCharacterRules) {
  // Athlete form: birth date at 9,16; weight (N 6 2) at 14,16; quote (N 10 0) at 19,16.
  const std::string toDate = "Enter Enter Enter ";
  const std::string toWeight = toDate + "Enter Enter Enter Enter ";
  // The joined strings are temporaries, and their c_str pointers stay valid because temporaries
  // live to the end of the full expression, which includes the call.
  expectEdits(kAthleteForm, {
                                {(toDate + "\"a12-05.75\"").c_str(), 9, 16, "12-05.75", 2},  // and the last place
                                {(toDate + "\"12305\"").c_str(), 9, 16, "12      ", 3},
                                {(toWeight + "\"1.5.\"").c_str(), 14, 16, "1.5   ", 1},
                                {(toWeight + "\"-1a2.50\"").c_str(), 14, 16, "12.50 ", 2},
                                // 12.50 typed over with 7 at its start: the number ends at the cursor.
                                {(toWeight + "\"12.50\" Enter Up \"7\"").c_str(), 14, 16, "7     ", 0},
                                {(toWeight + "\"12.50\" Enter Up Right Right").c_str(), 14, 16, "12    ", 0},
                                {(toWeight + "\"12.50\" Enter Up End").c_str(), 14, 16, "12.50 ", 0},
                                {(toWeight + "\"123.45\" Enter Up End").c_str(), 14, 16, "123.45", 1},
                                // typed over a full number up to its last place: nothing of the old one stays
                                {(toWeight + "\"123.45\" Enter Up \"99.99\"").c_str(), 14, 16, "99.99 ", 1},
                            });
}

TEST(EntryForm, F3ClearsTheFieldF4ClearsTheForm) {
  const std::string typed = kSocietyForm + fieldKeys({"arno", "nuoto", "1950"});
  // Up returns to the year that was just left. F3 must empty this field alone, so the sport is
  // checked to be still there.
  auto f3 = runRastelo(shippedDisk(), typed + "Up \"12\" F3");
  expectText(f3, 4, 74, "    ");
  expectText(f3, 4, 40, "NUOTO");
  EXPECT_EQ(f3.at(4, 74).attr, 0x71) << "the same field entered again";
  auto f4 = runRastelo(shippedDisk(), typed + "F4");
  // One column from each field that was typed: name, sport and year.
  for (int column : {12, 40, 74}) EXPECT_EQ(f4.text(4, column, 4), "    ") << column;
  EXPECT_EQ(f4.at(4, 12).attr, 0x71) << "back on the first field";
  // the last field as well: a note typed there first (Up from the first field), then F4
  auto f4last = runRastelo(shippedDisk(), kSocietyForm + "Up \"nota\" Enter " + fieldKeys({"arno"}) + "F4");
  expectText(f4last, 21, 28, "    ");
  // After three fields the cursor is on the fourth. Three Ups bring it to the first and one more
  // takes it round to the last.
  auto wrapped = runRastelo(shippedDisk(), typed + "Up Up Up Up");
  EXPECT_EQ(wrapped.at(21, 28).attr, 0x71) << "Up from the first field goes to the last";
  expectText(wrapped, 4, 12, "ARNO");
}

TEST(EntryForm, F1ShowsTheHelpAndComesBack) {
  // The closing quote is followed by F1 and not by Enter, so "nuo" is still being edited when the
  // help opens.
  const std::string typed = kSocietyForm + fieldKeys({"arno"}) + "\"nuo\" F1";
  auto help = runRastelo(shippedDisk(), typed);
  expectText(help, 6, 1, "▄▄▄");
  EXPECT_EQ(help.text(7, 1, 1) + help.text(7, 80, 1), "▌▐");
  expectText(help, 8, 18, "←→     Spostamento cursore a destra e a sinistra.");
  expectText(help, 13, 18, "Ins    Modo Inserimento On/Off.");
  expectText(help, 17, 8, "F1 - Visualizza Aiuto.");
  expectText(help, 18, 42, "F4 - Cancella tutti i campi.");
  // Column 56 is the first letter of "tutti" in the text that starts at column 42.
  EXPECT_EQ(help.at(18, 56).attr, 0x1F) << "\"tutti\" in the accent colour";
  expectText(help, 19, 8, "F10- Ritorna al menu' principale.");
  expectText(help, 21, 80, "▀");
  expectText(help, 25, 1, "Battere un tasto per continuare");
  // The help covers the form, so its labels and the finished field must be drawn again when a key
  // closes it.
  auto back = runRastelo(shippedDisk(), typed + " Enter");
  expectText(back, 4, 3, "Società");
  expectText(back, 4, 12, "ARNO");
  EXPECT_EQ(back.text(4, 40, 3), "   ") << "what was typed since entering the field is dropped";
  EXPECT_EQ(back.at(4, 40).attr, 0x71);
}

TEST(EntryForm, F10ReturnsToTheMainMenuWithoutSaving) {
  auto disk = shippedDisk();
  auto r = runRastelo(disk, kSocietyForm + fieldKeys({"arno"}) + "F10");
  EXPECT_EQ(selectedItem(r), 1);
  expectText(r, 3, 1, "Inserimento Dati Società");
  EXPECT_EQ(r.file("SOCIETA.SPR").size(), 32u * 16 + 1 + 1);
  // The code is taken from the counter when the society is saved and not when the form opens, so
  // leaving uses up no number.
  EXPECT_EQ(counterValue(disk), " 0   ");
}

TEST(EntryForm, AKitErrorWhileSavingIsShownAndLosesNothing) {
  auto disk = diskWithSocieties({"ARNO"});
  // The first athlete is saved before the disk is protected, so the error meets a program that has
  // already written once in the same run.
  auto r = runRastelo(disk, kAthleteForm + fieldKeys(athlete("arno", "primo")) + "F2 wait:3 " +
                                fieldKeys(athlete("arno", "secondo")) + "protect F2");
  expectText(r, 25, 1, "ERROR: 19 Disk is write-protected");
  expectText(r, 24, 1, "Premere un tasto per continuare");
  // The confirmation would take 28 characters on this row, so they must be blank after a failed
  // save.
  EXPECT_EQ(r.text(23, 1, 28), std::string(28, ' ')) << "no word of success";
  // The protection does not outlast its run: this one saves "primo" again, which is why two
  // athletes are counted at the end.
  auto after = runRastelo(disk, kAthleteForm + fieldKeys(athlete("arno", "primo")) + "F2 wait:3 " +
                                    fieldKeys(athlete("arno", "secondo")) + "protect F2 Enter");
  EXPECT_EQ(after.text(6, 16, 7), "SECONDO") << "the values stay in the form";
  // A new society: the counter cannot be written, so no code is given and nothing saved.
  auto society = runRastelo(disk, kSocietyForm + fieldKeys({"nuova"}) + "protect F2 \"i\"");
  expectText(society, 25, 1, "ERROR: 19 Disk is write-protected");
  EXPECT_EQ(counterValue(disk), " 1   ");
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingPythonModule("dbfread", "python3-dbfread"));
  // The count of 2 comes from the two saves of "primo". Neither attempt at "secondo" may have
  // raised it.
  EXPECT_EQ(dbfread(disk / "ATLETI.SPR").substr(0, 10), "count 2 2\n") << "the two of the first runs";
  EXPECT_EQ(dbfread(disk / "SOCIETA.SPR").substr(0, 10), "count 1 1\n");
}

}  // namespace
