/*
 * Runs the program without a screen from key scripts and compares the bytes that reached the
 * printer, the sounds and the last screen with expected values written out by hand. diskWith
 * prepares the archives, toPrintItem or kConsultAthletes gives the keys up to the print prompt,
 * and the rest of the script answers it. A run shows only its final state, so a test that follows
 * several steps runs the program again with a longer script. Expected blocks are joined from pad,
 * kRule and kEnd, with single code page 437 bytes for letters such as à, while screen text is
 * compared as UTF-8.
 */
#include <gtest/gtest.h>

#include "rastelo/record_block.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

// A value as held in memory: blank-padded to its field's width.
std::string pad(const std::string& value, size_t width) { return value + std::string(width - value.size(), ' '); }
// With kEnd after it, a rule takes 80 bytes, and 81 with the form feed that closes a sheet of a
// list.
const std::string kRule(78, '=');
const std::string kEnd = "\r\n";

// From the start to the print menu, then to one of its items by so many Downs.
const std::string kToPrintMenu = kToMainMenu + "Down Down Down Down Down Down Enter ";
// Key names are separated by blanks, and both kToPrintMenu and the result end in one, so a caller
// can append its next keys directly. toPrintItem(1) adds "Down Enter " to the way into the print
// menu.
std::string toPrintItem(int downs) {
  std::string keys = kToPrintMenu;
  for (int i = 0; i < downs; ++i) keys += "Down ";
  return keys + "Enter ";
}
// These count presses of Down, not menu lines. The selection passes over the separators, so the
// athlete list is 1 although it stands on the third line, and the official list is 3 although it
// stands on the sixth.
constexpr int kSocietyList = 0, kAthleteList = 1, kAthletesBySociety = 2, kOfficialList = 3;
// The consultation of the athletes, "Tutti i dati": one athlete is shown at once.
const std::string kConsultAthletes = kToMainMenu + "Down Down Down Down Enter Down Down Down Enter ";

// Values follow the archive's field order, since addRecords matches them to fields by position
// alone. Dates are stored as year, month, day: "19750512" must come out on paper as 12-05-75.
const std::vector<std::string> kRossi = {
    " 7",   "POLISPORTIVA ARNO", "ROSSI",    "MARIO", "19750512", "FIRENZE", "VIA ROMA 1", "055 123456", "72.50", "1.80",
    "A123", "DILETT.",           "JUVENTUS", "150",   "19890301", "NESSUNA"};
// No fees and no visit: the Quote column shows 0, the date its eight blanks.
const std::vector<std::string> kBianchi = {" 7", "POLISPORTIVA ARNO", "BIANCHI", "ANNA", "19800229"};

// The block of kRossi, line by line, written out from the layout of the printed sheet.
std::string rossiBlock() {
  // Two kEnd in a row make an empty line on the sheet. The fee is right-aligned, and each text
  // fills its whole field, so a value printed without its trailing blanks fails the comparison.
  // The closing rule is left out because a list and a single print end differently after it.
  return kRule + kEnd +  //
         "Cognome:" + pad("ROSSI", 20) + " Nome: " + pad("MARIO", 20) + "Societ\x85: " + pad("POLISPORTIVA ARNO", 20) + kEnd +
         kEnd +                                                                               //
         "Nato a " + pad("FIRENZE", 20) + " il 12-05-75" + kEnd + kEnd +                      //
         "Indirizzo:  " + pad("VIA ROMA 1", 50) + kEnd +                                      //
         "Telefono:   " + pad("055 123456", 15) + kEnd + kEnd +                               //
         "Peso: " + pad("72.50", 6) + " Altezza: " + pad("1.80", 4) + kEnd + kEnd +           //
         "Numero Cartellino: " + pad("A123", 10) + " Status: " + pad("DILETT.", 10) + kEnd +  //
         "Provenienza: " + pad("JUVENTUS", 20) + kEnd + kEnd +                                //
         "Quote        150 Visita Medica il 01-03-89 Note: " + pad("NESSUNA", 15) + kEnd;
}

// Starts from the archives as shipped and appends the records to one of them; the others stay as
// shipped. The path it returns can serve several runs, which then see what earlier runs left on
// the disk.
std::filesystem::path diskWith(ArchiveId id, const std::vector<std::vector<std::string>>& records) {
  auto disk = shippedDisk();
  addRecords(disk, id, records);
  return disk;
}

// Blocks between form feeds: how many records each sheet holds.
std::vector<int> blocksPerSheet(const std::string& printed) {
  // Counts "Cognome:" labels, which athlete and official blocks carry once each. A society block
  // has no such label and would count as 0. Empty output gives an empty vector.
  std::vector<int> sheets;
  size_t start = 0;
  // Each pass takes the text from start up to the next form feed and then moves start past it.
  // Nine blocks printed as four, four and one give {4, 4, 1}.
  for (size_t ff = printed.find('\f'); ff != std::string::npos; ff = printed.find('\f', start)) {
    const std::string sheet = printed.substr(start, ff - start);
    int blocks = 0;
    for (size_t at = sheet.find("Cognome:"); at != std::string::npos; at = sheet.find("Cognome:", at + 1)) ++blocks;
    sheets.push_back(blocks);
    start = ff + 1;
  }
  // No sheet can hold -1 blocks, so output that does not end in a form feed fails any comparison
  // with real counts.
  if (start < printed.size()) sheets.push_back(-1);  // bytes after the last form feed
  return sheets;
}

TEST(PrintMenu, ItsItems) {
  auto r = runRastelo(shippedDisk(), kToPrintMenu);
  const std::vector<std::string> items = {" Stampa lista società       ", "────────────────────────────",
                                          " Stampa lista atleti        ", " Stampa atleti per società  ",
                                          "────────────────────────────", " Stampa lista dirigenti     ",
                                          " Stampa dirigen. per società"};
  // Item i stands on screen row i + 1, below the panel's top border. Separators count as items
  // here, which makes seven lines for five choices.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(r.text(i + 1, 52, 28), items[static_cast<size_t>(i - 1)]) << i;
  EXPECT_EQ(r.text(3, 1, 15), "Menù di stampa ");
  EXPECT_EQ(r.at(3, 1).attr, 0x1F);
  EXPECT_EQ(r.text(5, 1, 41), "Selezionare il tipo di stampa desiderato ");
  // The shipped disk holds no officials, so choosing their list leads to this message instead of
  // the printer prompt.
  auto empty = runRastelo(shippedDisk(), toPrintItem(kOfficialList));
  EXPECT_EQ(empty.text(14, 1, 50), "NESSUN RECORD INSERITO NELL'ARCHIVIO DIRIGENT.SPR ");
  auto back = runRastelo(shippedDisk(), toPrintItem(kOfficialList) + "Enter");
  // Item 9 is the print item that six Downs reached from the first one: selectedItem counts
  // separator lines too, while Down passes over them.
  EXPECT_EQ(selectedItem(back), 9) << "back in the main menu";
  EXPECT_EQ(back.printer, "");
}

TEST(Print, ARecordBlockOfEachArchiveLineForLine) {
  // Built in the sheet's own order. Fields without a value still print their label and full width
  // in blanks, as the second and third training grounds do here.
  const std::string society =
      kRule + kEnd + "Societ\x85: " + pad("POLISPORTIVA ARNO", 20) + "  Sport :" + pad("CALCIO", 20) + " Fondata nel 1921" +
      kEnd + kEnd + "Indirizzo Sede Sociale:  " + pad("VIA DEL PRATO 3", 50) + kEnd +
      "Telefono:                " + pad("055 1", 15) + kEnd + "Indirizzo Campo di Gara: " + pad("STADIO", 50) + kEnd +
      "Telefono:                " + pad("055 2", 15) + kEnd + "Indirizzo 1\xF8 Campo All.: " + pad("CAMPO A", 50) + kEnd +
      "Telefono:                " + pad("", 15) + kEnd + "Indirizzo 2\xF8 Campo All.: " + pad("", 50) + kEnd +
      "Telefono:                " + pad("", 15) + kEnd + "Indirizzo 3\xF8 Campo All.: " + pad("", 50) + kEnd +
      "Telefono:                " + pad("", 15) + kEnd + "Note:                    " + pad("AFFILIATA", 15) + kEnd;
  // The official has no birth date, so " il " is followed by the eight blanks that a date such as
  // 12-05-75 would fill.
  const std::string official = kRule + kEnd + "Cognome:" + pad("VERDI", 20) + " Nome: " + pad("LUIGI", 20) +
                               "Societ\x85: " + pad("POLISPORTIVA ARNO", 20) + kEnd + kEnd + "Nato a " + pad("PISA", 20) +
                               " il         " + kEnd + kEnd + "Indirizzo:  " + pad("", 50) + kEnd + "Telefono:   " + pad("", 15) +
                               kEnd + kEnd + "Qualifica: " + pad("PRESIDENTE", 25) + " Numero Cartellino: " + pad("D9", 10) +
                               kEnd + kEnd + "Note: " + pad("", 15) + kEnd;
  // One archive with a single record, the Downs to its list and the block it must print; what
  // names the case when it fails.
  struct Case {
    const char* what;
    ArchiveId archive;
    std::vector<std::string> values;
    int downs;
    std::string block;
  };
  // The five empty texts of the society hold the places of the unused phones and addresses.
  // Without them "AFFILIATA" would land in an address or phone field instead of the notes.
  const std::vector<Case> cases = {
      {"society",
       ArchiveId::Societies,
       {" 7", "POLISPORTIVA ARNO", "CALCIO", "1921", "VIA DEL PRATO 3", "055 1", "STADIO", "055 2", "CAMPO A", "", "", "", "", "",
        "AFFILIATA"},
       kSocietyList,
       society},
      {"athlete", ArchiveId::Athletes, kRossi, kAthleteList, rossiBlock()},
      {"official",
       ArchiveId::Officials,
       {" 7", "POLISPORTIVA ARNO", "VERDI", "LUIGI", "", "PISA", "", "", "PRESIDENTE", "D9"},
       kOfficialList,
       official},
  };
  // A list ends its last sheet even when it is not full: one block, then the rule and the form
  // feed.
  const std::string closing = kRule + kEnd + "\f";
  for (const auto& c : cases) {
    // Quoted text in a key script is typed as characters, so this answers the printer prompt with
    // c, for continuous forms. The whole output is compared, so one byte too many anywhere also
    // fails.
    auto r = runRastelo(diskWith(c.archive, {c.values}), toPrintItem(c.downs) + "\"c\"");
    EXPECT_EQ(r.printer, c.block + closing) << c.what;
  }
}

TEST(Print, AnEmptyQuoteIsPrintedAsNought) {
  // kBianchi stops after the birth date, and addRecords fills the fee, the visit date and the
  // notes with blanks.
  auto r = runRastelo(diskWith(ArchiveId::Athletes, {kBianchi}), toPrintItem(kAthleteList) + "\"c\"");
  EXPECT_NE(r.printer.find("\r\nQuote          0 Visita Medica il          Note: " + pad("", 15) + "\r\n"), std::string::npos)
      << r.printer;
  // 1980 was a leap year, so the stored 19800229 is a real date and must be printed as it is.
  EXPECT_NE(r.printer.find(" il 29-02-80\r\n"), std::string::npos);
}

TEST(Print, ThePrinterPrompt) {
  // Neither x nor F1 answers the prompt, so the run ends with the prompt still on the screen and
  // nothing printed.
  auto r = runRastelo(diskWith(ArchiveId::Athletes, {kRossi}), toPrintItem(kAthleteList) + "\"x\" F1");
  EXPECT_EQ(r.text(23, 8, 25), "1. PREPARARE LA STAMPANTE");
  EXPECT_EQ(r.text(24, 8, 67), "2. BATTERE C PER STAMPA MODULI CONTINUI S PER STAMPA MODULI SINGOLI");
  EXPECT_EQ(r.text(25, 19, 27), "Esc per annullare la stampa");
  // The text starts at column 8 and "2. BATTERE " takes 11 places, which puts the C at column 19;
  // the S follows 40 places after the start, at 48. The keys to press are bright (0x1F) and the
  // words around them normal (0x17).
  EXPECT_EQ(r.at(24, 19).attr, 0x1F) << "C";
  EXPECT_EQ(r.at(24, 48).attr, 0x1F) << "S";
  EXPECT_EQ(r.at(25, 19).attr, 0x1F) << "Esc";
  EXPECT_EQ(r.at(24, 8).attr, 0x17);
  // One beep for x and one for F1.
  EXPECT_EQ(r.sounds.size(), 2u) << "a key that is no answer beeps";
  EXPECT_EQ(r.printer, "");
}

TEST(Print, NineAthletesOnSheetsOfFourFourAndOne) {
  std::vector<std::vector<std::string>> nine;
  // The number in the surname shows the order on paper: the fifth athlete must open the second
  // sheet.
  for (int i = 1; i <= 9; ++i) nine.push_back({" 7", "ARNO", "ATLETA" + std::to_string(i)});
  auto disk = diskWith(ArchiveId::Athletes, nine);
  auto continuous = runRastelo(disk, toPrintItem(kAthleteList) + "\"c\"");
  EXPECT_EQ(blocksPerSheet(continuous.printer), (std::vector<int>{4, 4, 1}));
  // Continuous forms need no change of sheet, so there is no notice and no beep.
  EXPECT_EQ(continuous.sounds.size(), 0u);
  // Each sheet closes with a rule and a form feed; records in their order.
  EXPECT_NE(continuous.printer.find(kRule + kEnd + "\f" + kRule + kEnd + "Cognome:ATLETA5"), std::string::npos);
  // 78 signs of the rule, two bytes of line end and one form feed make the last 81 bytes.
  EXPECT_EQ(continuous.printer.substr(continuous.printer.size() - 81), kRule + kEnd + "\f");

  // Single sheets: the run waits for each new sheet, with the notice.
  auto firstChange = runRastelo(disk, toPrintItem(kAthleteList) + "\"s\"");
  // The script ends after the s, so the run stops at the first change of sheet with only four
  // athletes printed.
  EXPECT_TRUE(firstChange.stoppedWaiting);
  EXPECT_EQ(firstChange.text(21, 1, 19), "CAMBIARE IL FOGLIO ");
  EXPECT_EQ(firstChange.text(22, 1, 31), "Premere un tasto per continuare");
  EXPECT_EQ(firstChange.text(15, 32, 18), "STAMPA IN CORSO...");
  EXPECT_EQ(firstChange.at(15, 32).attr, 0x1F);
  EXPECT_EQ(blocksPerSheet(firstChange.printer), (std::vector<int>{4}));
  // Three sheets need two changes, one Enter for each. A notice after the last sheet would make a
  // third beep and keep the run out of the menu.
  auto single = runRastelo(disk, toPrintItem(kAthleteList) + "\"s\" Enter Enter");
  EXPECT_EQ(single.printer, continuous.printer);
  EXPECT_EQ(single.sounds.size(), 2u) << "two notices";
  EXPECT_EQ(single.text(3, 1, 14), "Menù di stampa") << "back in the print menu";
}

TEST(Print, EscPrintsNothing) {
  auto disk = diskWith(ArchiveId::Athletes, {kRossi});
  auto r = runRastelo(disk, toPrintItem(kAthleteList) + "Esc");
  EXPECT_EQ(r.printer, "");
  EXPECT_EQ(r.text(3, 1, 14), "Menù di stampa");
  // The single print from the consultation has its own prompt, which Esc must cancel as well.
  auto one = runRastelo(disk, kConsultAthletes + "F4 Esc");
  EXPECT_EQ(one.printer, "");
}

TEST(Print, AthletesOfTheSocietiesWhoseNameStartsWithTheKey) {
  // No society is added to the disk: the names in the athletes' own records are what the key has
  // to match.
  auto disk = diskWith(ArchiveId::Athletes, {{" 1", "ARNO NUOTO", "UNO"}, {" 2", "PO VELA", "DUE"}, {" 3", "ARNO", "TRE"}});
  // The key is typed in small letters and still finds "ARNO NUOTO" and "ARNO". "PO VELA" does not
  // start with it, so two blocks share one sheet.
  auto r = runRastelo(disk, toPrintItem(kAthletesBySociety) + "\"arno\" Enter \"c\"");
  EXPECT_EQ(blocksPerSheet(r.printer), std::vector<int>{2});
  EXPECT_NE(r.printer.find("Cognome:UNO"), std::string::npos);
  EXPECT_NE(r.printer.find("Cognome:TRE"), std::string::npos);
  // No answer to the printer prompt is in the script, because a key without matches ends in the
  // message before anything is printed.
  auto none = runRastelo(disk, toPrintItem(kAthletesBySociety) + "\"MARE\" Enter");
  EXPECT_EQ(none.text(21, 1, 29), "CHIAVE DI RICERCA NON TROVATA");
  EXPECT_EQ(none.printer, "");
}

// The printer is off from the start of the run. To lose it halfway, a script uses printer-off
// instead.
pc::testing::RunResult runOffline(const std::filesystem::path& disk, const std::string& keys) {
  pc::Profile profile;
  profile.printerReady = false;
  return runRastelo(disk, keys, profile);
}

TEST(PrinterNotReady, TheListStopsWithAMessageAndNothingLooksPrinted) {
  auto disk = diskWith(ArchiveId::Athletes, {kRossi, kBianchi});
  // Two records are on the list, so a program that tried again for each of them would show the
  // message more than once.
  auto r = runOffline(disk, toPrintItem(kAthleteList) + "\"c\"");
  EXPECT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(r.text(21, 1, 21), "STAMPANTE NON PRONTA ");
  EXPECT_EQ(r.text(22, 1, 31), "Premere un tasto per continuare");
  EXPECT_EQ(r.sounds.size(), 1u);
  EXPECT_EQ(r.printer, "");
  auto after = runOffline(disk, toPrintItem(kAthleteList) + "\"c\" Enter");
  // A run that is back in the menu also stops waiting for a key, so stoppedWaiting alone proves
  // nothing. Only waiting on the same message again counts as a second question.
  EXPECT_FALSE(after.stoppedWaiting && after.text(21, 1, 20) == "STAMPANTE NON PRONTA") << "asked once only";
  EXPECT_EQ(after.text(3, 1, 14), "Menù di stampa");
  EXPECT_EQ(after.sounds.size(), 1u);

  // Switched off while the sheet is changed: the first sheet is out, nothing after it.
  std::vector<std::vector<std::string>> five(5, kBianchi);
  // Five records need a second sheet. The printer goes off while the notice to change the sheet is
  // waiting, and Enter then lets the program try to go on.
  auto midway = runRastelo(diskWith(ArchiveId::Athletes, five), toPrintItem(kAthleteList) + "\"s\" printer-off Enter");
  EXPECT_EQ(blocksPerSheet(midway.printer), std::vector<int>{4});
  EXPECT_EQ(midway.text(21, 1, 20), "STAMPANTE NON PRONTA");
}

TEST(PrinterNotReady, OneRecordFromConsultationGivesTheFormBack) {
  auto disk = diskWith(ArchiveId::Athletes, {kRossi});
  const std::string& consult = kConsultAthletes;
  // The screen before F4 is the reference: after the failed print every row must look like this
  // again.
  auto shown = runRastelo(disk, consult);
  auto r = runOffline(disk, consult + "F4 Enter");
  EXPECT_EQ(r.text(21, 1, 20), "STAMPANTE NON PRONTA");
  // The first Enter answers the print prompt, the second the message about the printer.
  auto back = runOffline(disk, consult + "F4 Enter Enter");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(back.row(row), shown.row(row)) << row;
  EXPECT_EQ(back.printer, "");
}

TEST(Print, OneRecordFromConsultation) {
  // F4 on an athlete: its block, a rule and an empty line; the prompt goes and the keys come back.
  auto disk = diskWith(ArchiveId::Athletes, {kRossi});
  const std::string& consult = kConsultAthletes;
  // Taken before F4, to compare with the screen once the print is done.
  auto shown = runRastelo(disk, consult);
  auto prompt = runRastelo(disk, consult + "F4");
  EXPECT_EQ(prompt.text(24, 8, 32), "2. BATTERE UN TASTO PER STAMPARE");
  auto r = runRastelo(disk, consult + "F4 \"x\"");
  // Unlike a list, a single record ends in an empty line and no form feed, so the sheet is not
  // thrown out after it.
  EXPECT_EQ(r.printer, rossiBlock() + kRule + kEnd + kEnd);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(r.row(row), shown.row(row)) << row;

  // "S" after an athlete of a society was viewed, from the society's F6.
  addRecords(disk, ArchiveId::Societies, {{" 7", "POLISPORTIVA ARNO", "CALCIO"}});
  // Goes through the consultation of the societies to the athletes of one of them. The society
  // added above has the code and name that kRossi carries, " 7" and "POLISPORTIVA ARNO".
  const std::string viewed = kToMainMenu + "Down Down Down Enter Down Down Enter F6 Enter ";
  auto asked = runRastelo(disk, viewed);
  EXPECT_EQ(asked.text(25, 1, 40), "Premere un tasto qualsiasi per tornare a");
  auto printed = runRastelo(disk, viewed + "\"s\" Enter");
  // The same athlete gives the same bytes whichever way the print was reached.
  EXPECT_EQ(printed.printer, rossiBlock() + kRule + kEnd + kEnd);
  EXPECT_EQ(printed.text(25, 1, 41), "Premere un tasto per tornare alla società");
  EXPECT_EQ(printed.text(23, 1, 80), std::string(80, ' ')) << "the prompt is gone";
}

}  // namespace
