/*
 * Sorts archives through the menu, and once by calling sortArchive directly, then compares the
 * files left on the disk record by record. recordImage makes the records, writeArchive puts them
 * on a disk, and recordsOf takes the sorted file apart again. Beyond the order of the keys, the
 * tests hold the sort to three rules: equal keys keep their old order, the old file stays as .BAK,
 * and a sort that fails leaves both the archive and an earlier .BAK untouched.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "pc/machine/disk.hpp"
#include "rastelo/sort_archive.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

// The record constants below are built from these layouts. Objects of one file are set up from top
// to bottom, so the layouts have to come first.
const ArchiveLayout& kSocieties = archiveLayout(ArchiveId::Societies);
const ArchiveLayout& kAthletes = archiveLayout(ArchiveId::Athletes);
const ArchiveLayout& kOfficials = archiveLayout(ArchiveId::Officials);

// From the start to the sort menu, then to one of its items by so many Downs.
const std::string kToSortMenu = kToMainMenu + "Down Down Down Down Down Down Down Enter ";
// The result ends in a blank, so more keys can be appended. Downs count choices and not lines, as
// Down passes over the separators.
std::string toSortItem(int downs) {
  std::string keys = kToSortMenu;
  for (int i = 0; i < downs; ++i) keys += "Down ";
  return keys + "Enter ";
}
// Two Downs from the first item reach the fourth line, since the third is a separator.
constexpr int kAthletesBySurname = 2;

// Athletes in the order they were typed: code, society, surname, name, birth date as stored.
const std::string kRossini = recordImage(kAthletes, {" 1", "ARNO", "ROSSINI", "LUCA"});
const std::string kRossiMario = recordImage(kAthletes, {" 2", "ARNO", "ROSSI", "MARIO", "19750512"});
const std::string kBianchi = recordImage(kAthletes, {" 1", "PO", "BIANCHI", "ANNA"});
// Typed after MARIO although ANNA comes first in the alphabet. A sort that also looked at the
// name, or did not keep equal surnames in order, would swap the two.
const std::string kRossiAnna = recordImage(kAthletes, {" 3", "ARNO", "ROSSI", "ANNA"});
// The literal is cut in two because E is a hexadecimal digit: written together, "\x80E" would be
// read as one escape.
const std::string kCelik = recordImage(kAthletes, {" 2", "ARNO",
                                                   "\x80"
                                                   "ELIK",
                                                   "ALI"});  // Ç, code 128
const std::string kRoss = recordImage(kAthletes, {" 4", "ARNO", "ROSS", "PIA"});
const std::string kZani = recordImage(kAthletes, {" 5", "ARNO", "ZANI", "EVA"});
// No surname stands where the sort will put it by chance alone: BIANCHI is typed third and must
// come first, ROSSINI first and must come fifth.
const std::vector<std::string> kTyped = {kRossini, kRossiMario, kBianchi, kRossiAnna, kCelik, kRoss, kZani};

std::filesystem::path diskWithAthletes(const std::vector<std::string>& records = kTyped) {
  auto disk = shippedDisk();
  writeArchive(disk, kAthletes, records);
  return disk;
}

// The header's own length is stored in bytes 8 and 9, low byte first. It covers the field
// descriptors, so the records begin right after it.
size_t headerLength(const std::string& file) {
  return static_cast<size_t>(static_cast<uint8_t>(file[8]) | static_cast<uint8_t>(file[9]) << 8);
}

// The value of field `number` (from 1) in a record image.
std::string field(const ArchiveLayout& layout, const std::string& image, int number) {
  // Place 0 of an image is the deletion flag, so the first field starts at 1 and each later one
  // after the widths before it.
  size_t at = 1;
  for (int i = 0; i < number - 1; ++i) at += static_cast<size_t>(layout.fields[static_cast<size_t>(i)].width);
  std::string value = image.substr(at, static_cast<size_t>(layout.fields[static_cast<size_t>(number - 1)].width));
  // For a field of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // value is erased and the result is empty.
  return value.erase(value.find_last_not_of(' ') + 1);
}

TEST(SortMenu, ItsItemsAndItsWarning) {
  auto r = runRastelo(shippedDisk(), kToSortMenu);
  const std::vector<std::string> items = {" Società per Nome           ", " Società per Sport          ",
                                          "────────────────────────────", " Atleti per Cognome         ",
                                          " Atleti per Società         ", "────────────────────────────",
                                          " Dirigenti per Cognome      ", " Dirigenti per Società      "};
  // Item i stands on row i + 1. With eight lines the panel's lower border falls on row 10, which
  // is checked next.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.text(i + 1, 52, 28), items[static_cast<size_t>(i - 1)]) << i;
  EXPECT_EQ(r.text(10, 51, 1), "╚");
  EXPECT_EQ(r.text(3, 1, 20), "Menù di ordinamento ");
  EXPECT_EQ(r.at(3, 1).attr, 0x1F);
  EXPECT_EQ(r.text(5, 1, 46), "Selezionare il tipo di ordinamento desiderato ");
  EXPECT_EQ(r.text(14, 1, 12), "Attenzione: ");
  EXPECT_EQ(r.at(14, 1).attr, 0x1F);
  EXPECT_EQ(r.text(15, 1, 80), "L'operazione di ordinamento puo' risultare piuttosto lunga se vi sono molti     ");
  EXPECT_EQ(r.text(17, 1, 76), "Controllare inoltre, prima  dell'ordinamento, se esiste su disco spazio per ");
  EXPECT_EQ(r.text(19, 1, 43), "copia del vecchio file, con suffisso .BAK. ");
  EXPECT_EQ(r.at(15, 1).attr, 0x17);
  // F10 goes back to the main menu, on the sort item.
  auto back = runRastelo(shippedDisk(), kToSortMenu + "F10");
  // Item 11 counts the separators of the main menu; seven Downs were enough to reach it.
  EXPECT_EQ(selectedItem(back), 11);
  EXPECT_EQ(back.text(3, 1, 24), "Ordinamento Dati Archivi");
}

TEST(Sort, AthletesBySurnameInKeyOrderEqualKeysInTheirOldOrderTheOldFileKeptAsBak) {
  auto disk = diskWithAthletes();
  // Read before the run, because the program replaces the file. These bytes must turn up again
  // unchanged in ATLETI.BAK.
  const std::string before = pc::Disk(disk).readFile("ATLETI.SPR").bytes;
  auto r = runRastelo(disk, toSortItem(kAthletesBySurname));
  EXPECT_TRUE(r.stoppedWaiting) << "back in the sort menu";
  EXPECT_EQ(r.text(3, 1, 19), "Menù di ordinamento");
  const std::string after = r.file("ATLETI.SPR");
  // ROSS before ROSSI (blank 32 before I), the two ROSSI as they were, Ç (128) after Z.
  EXPECT_EQ(recordsOf(after), (std::vector<std::string>{kBianchi, kRoss, kRossiMario, kRossiAnna, kRossini, kZani, kCelik}));
  ASSERT_EQ(after.size(), before.size());
  // The comparison starts at byte 4 because bytes 1 to 3 of a dBASE header hold the date of the
  // last update, which a rewritten file may change.
  EXPECT_EQ(after.substr(4, headerLength(before) - 4), before.substr(4, headerLength(before) - 4))
      << "count, lengths and fields as they were";
  // 0x1A is the end-of-file mark that closes a dBASE file after its last record.
  EXPECT_EQ(after.back(), '\x1a');
  EXPECT_EQ(r.file("ATLETI.BAK"), before);
  const auto files = pc::Disk(disk).list();
  // The full list also shows that no SORT.TMP is left behind.
  EXPECT_EQ(files, (std::vector<std::string>{"ATLETI.BAK", "ATLETI.SPR", "CODICE.SPR", "DIRIGENT.SPR", "SOCIETA.SPR"}));
}

// Enough records with few keys that a sort which does not keep equal keys in order shows it.
TEST(Sort, EqualKeysKeepTheirOrderInALongArchive) {
  const char* surnames[] = {"VERDI", "ROSSI", "BIANCHI", "ROSSI", "NERI", "BIANCHI", "ROSSI"};
  std::vector<std::string> typed;
  for (int i = 0; i < 60; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "N%02d", i);
    // Stepping by 5 through the seven surnames mixes them: VERDI, BIANCHI, ROSSI, ROSSI, ROSSI,
    // NERI, BIANCHI, and so on. The names N00 to N59 record the order of typing, and ROSSI alone
    // occurs 26 times.
    typed.push_back(recordImage(kAthletes, {" 1", "ARNO", surnames[(i * 5) % 7], name}));
  }
  auto r = runRastelo(diskWithAthletes(typed), toSortItem(kAthletesBySurname));
  std::vector<std::string> got, expected;
  for (const auto& image : recordsOf(r.file("ATLETI.SPR")))
    got.push_back(field(kAthletes, image, 3) + " " + field(kAthletes, image, 4));
  // Builds the expected order without sorting: for each surname in alphabetical order it walks the
  // typed records from first to last, so equal surnames stay in typing order.
  for (const char* surname : {"BIANCHI", "NERI", "ROSSI", "VERDI"})
    for (const auto& image : typed)
      if (field(kAthletes, image, 3) == surname) expected.push_back(std::string(surname) + " " + field(kAthletes, image, 4));
  EXPECT_EQ(got, expected);
}

TEST(Sort, EachItemSortsItsArchiveByItsField) {
  // Names and sports, societies and surnames in three different orders.
  auto threeOfEach = [] {
    auto disk = shippedDisk();
    // The three keys differ in order, so sorting by the wrong field shows. By name the old places
    // come out as 1, 2, 0, by sport as 2, 0, 1.
    writeArchive(disk, kSocieties,
                 {recordImage(kSocieties, {" 1", "VELA", "NUOTO"}), recordImage(kSocieties, {" 2", "ARNO", "TENNIS"}),
                  recordImage(kSocieties, {" 3", "MARE", "CALCIO"})});
    for (const ArchiveLayout* people : {&kAthletes, &kOfficials})
      writeArchive(disk, *people,
                   {recordImage(*people, {" 1", "VELA", "BIANCHI"}), recordImage(*people, {" 2", "ARNO", "VERDI"}),
                    recordImage(*people, {" 3", "MARE", "ROSSI"})});
    return disk;
  };
  // One menu item, with the archive it must sort and the number, from 1, of the field it must sort
  // by.
  struct Case {
    int downs;
    const ArchiveLayout* layout;
    int keyField;
    std::vector<std::string> order;  // each record's old place and its key
  };
  // "2 CALCIO" means that the record now standing here was at place 2, counted from 0, in the old
  // file. The six cases cover every choice of the menu.
  const std::vector<Case> cases = {
      {0, &kSocieties, 2, {"1 ARNO", "2 MARE", "0 VELA"}},      {1, &kSocieties, 3, {"2 CALCIO", "0 NUOTO", "1 TENNIS"}},
      {2, &kAthletes, 3, {"0 BIANCHI", "2 ROSSI", "1 VERDI"}},  {3, &kAthletes, 2, {"1 ARNO", "2 MARE", "0 VELA"}},
      {4, &kOfficials, 3, {"0 BIANCHI", "2 ROSSI", "1 VERDI"}}, {5, &kOfficials, 2, {"1 ARNO", "2 MARE", "0 VELA"}},
  };
  for (const auto& c : cases) {
    // Each case gets its own disk, so exactly one .BAK, that of the archive just sorted, may be
    // found at the end.
    auto disk = threeOfEach();
    const auto old = recordsOf(pc::Disk(disk).readFile(c.layout->fileName).bytes);
    auto r = runRastelo(disk, toSortItem(c.downs));
    std::vector<std::string> got;
    for (const auto& image : recordsOf(r.file(c.layout->fileName))) {
      // The whole image is looked up, not just the key. A record altered by the sort would not be
      // found and would give place 3, which no case expects.
      auto from = std::find(old.begin(), old.end(), image);
      got.push_back(std::to_string(from - old.begin()) + " " + field(*c.layout, image, c.keyField));
    }
    EXPECT_EQ(got, c.order) << c.downs;
    std::vector<std::string> backups;
    for (const auto& name : pc::Disk(disk).list())
      if (name.ends_with(".BAK")) backups.push_back(name);
    // The backup keeps the archive's name up to the dot: SOCIETA.SPR gives SOCIETA.BAK.
    EXPECT_EQ(backups, std::vector<std::string>{c.layout->fileName.substr(0, c.layout->fileName.find('.')) + ".BAK"}) << c.downs;
  }
}

// Calls the sort within a session, because after a run through the menu the menu has taken the
// place of the progress lines.
TEST(Sort, OneRecordShowsAHundredPerCentAtOnce) {
  auto r = withSession(diskWithAthletes({kRossini}), [](Session& s) {
    Archives& a = s.archives;
    // The archive is selected, opened and its descriptors loaded before the sort is called. Both
    // handles must be 0 afterwards, which is how the session marks them as closed.
    a.select(ArchiveId::Athletes);
    ASSERT_TRUE(a.openArchive(a.handles.archive));
    ASSERT_TRUE(a.loadDescriptors(a.handles.archive));
    sortArchive(s, 3);
    EXPECT_EQ(a.handles.archive, 0) << "closed";
    EXPECT_EQ(a.handles.sort, 0);
  });
  EXPECT_EQ(r.text(22, 1, 24), "Ordinamento in corso... ");
  // With a single record the first progress shown is already the last, 1 of 1.
  EXPECT_EQ(r.text(23, 1, 21), "100% Record Ordinati ");
  EXPECT_EQ(recordsOf(r.file("ATLETI.SPR")), std::vector<std::string>{kRossini});
  EXPECT_FALSE(pc::Disk(r.disk).exists("SORT.TMP"));
}

TEST(Sort, AnArchiveWithoutRecordsIsNotSorted) {
  auto r = runRastelo(shippedDisk(), toSortItem(kAthletesBySurname));
  EXPECT_EQ(r.text(14, 1, 48), "NESSUN RECORD INSERITO NELL'ARCHIVIO ATLETI.SPR ");
  EXPECT_EQ(r.at(14, 38).attr, 0x1F) << "the file name";
  EXPECT_EQ(r.text(15, 1, 49), "Premere un tasto per tornare al menu' principale ");
  EXPECT_EQ(r.sounds.size(), 1u);
  // Uses the disk of the first run again, which must still hold an empty archive; the added Enter
  // leaves the message.
  auto after = runRastelo(r.disk, toSortItem(kAthletesBySurname) + "Enter");
  EXPECT_EQ(selectedItem(after), 11) << "back in the main menu";
  EXPECT_FALSE(pc::Disk(r.disk).exists("ATLETI.BAK"));
}

TEST(Sort, NoSortFileNoSort) {
  // A SORT.TMP left by a sort that was interrupted, or a disk that takes no new file.
  struct Case {
    // Two ways for SORT.TMP not to be created: a file of that name is already there, or the disk
    // is write-protected.
    const char* what;
    bool leftover;
    bool writeProtected;
  };
  for (const Case& c : {Case{"leftover", true, false}, Case{"protected", false, true}}) {
    auto disk = diskWithAthletes();
    // The text is no dBASE file. It only has to come through the run unchanged, as proof that a
    // leftover is not overwritten.
    if (c.leftover) pc::Disk(disk).writeFile("SORT.TMP", "avanzo");
    const std::string before = pc::Disk(disk).readFile("ATLETI.SPR").bytes;
    pc::Profile profile;
    profile.writeProtected = c.writeProtected;
    auto r = runRastelo(disk, toSortItem(kAthletesBySurname), profile);
    EXPECT_EQ(r.text(18, 1, 47), "ERRORE NELLA CREAZIONE DEL FILE DI ORDINAMENTO ") << c.what;
    EXPECT_EQ(r.text(19, 1, 32), "Premere un tasto per continuare ") << c.what;
    // Row 22 is where a running sort writes "Ordinamento in corso...", so blanks there mean that
    // it never got that far.
    EXPECT_EQ(r.text(22, 1, 23), std::string(23, ' ')) << c.what << ": no sort began";
    EXPECT_EQ(r.sounds.size(), 1u) << c.what;
    EXPECT_EQ(r.file("ATLETI.SPR"), before) << c.what;
    // In the protected case nothing may have been created, and file() is expected to give an empty
    // string for it.
    EXPECT_EQ(r.file("SORT.TMP"), c.leftover ? "avanzo" : "") << c.what;
    EXPECT_FALSE(pc::Disk(disk).exists("ATLETI.BAK")) << c.what;
    auto after = runRastelo(disk, toSortItem(kAthletesBySurname) + "Enter", profile);
    EXPECT_EQ(after.text(3, 1, 19), "Menù di ordinamento") << c.what;
  }
}

TEST(Sort, AFailureWhileWritingLeavesTheArchiveAsItWas) {
  // Room for half a sorted copy, or for all of it but not for the .BAK copy; or an archive with
  // a field more than the sort file, defined by the program's own layout, can take.
  const size_t archive = pc::Disk(diskWithAthletes()).readFile("ATLETI.SPR").bytes.size();
  ArchiveLayout longer = kAthletes;
  // Five more places per record, so the images below need five more characters: "ABCDE" and
  // "FGHIJ" fill them.
  longer.fields.push_back({"EXTRA", 'C', 5, 0, "", 0, 0, 0});
  // error is the kit's own line on row 25, left empty where none is checked; message is the
  // program's line on row 18.
  struct Case {
    const char* what;
    std::optional<uint64_t> room;
    bool extraField;
    std::string error;
    std::string message;
  };
  // Half the archive's size runs out while SORT.TMP is being written. One and a half times holds
  // the whole SORT.TMP and then half of the copy to ATLETI.BAK. The third case sets no limit and
  // fails on the length of the records instead.
  const std::vector<Case> cases = {
      {"while writing SORT.TMP", archive / 2, false, "ERROR: 29 Write fault", "ERRORE NELLA CREAZIONE DEL FILE DI ORDINAMENTO"},
      {"while copying to ATLETI.BAK", archive + archive / 2, false, "", "ERRORE NELLA CREAZIONE DEL FILE ATLETI.BAK"},
      {"records longer than the sort file's", std::nullopt, true, "ERROR: 114 Erroneous record string length",
       "ERRORE NELLA CREAZIONE DEL FILE DI ORDINAMENTO"},
  };
  for (const auto& c : cases) {
    auto disk = diskWithAthletes();
    if (c.extraField) writeArchive(disk, longer, {kRossini + "ABCDE", kBianchi + "FGHIJ"});
    // An earlier backup is put on the disk first, since a failed sort must not cost the user that
    // copy either.
    pc::Disk(disk).writeFile("ATLETI.BAK", "una copia di prima");
    const std::string before = pc::Disk(disk).readFile("ATLETI.SPR").bytes;
    pc::Profile profile;
    profile.diskRoom = c.room;
    auto r = runRastelo(disk, toSortItem(kAthletesBySurname), profile);
    EXPECT_TRUE(r.stoppedWaiting) << c.what << ": waiting on the message";
    // One place more than the message is read, to check that a blank follows it.
    EXPECT_EQ(r.text(18, 1, static_cast<int>(c.message.size()) + 1), c.message + " ") << c.what;
    EXPECT_EQ(r.text(19, 1, 31), "Premere un tasto per continuare") << c.what;
    if (!c.error.empty()) {
      EXPECT_EQ(r.text(25, 1, static_cast<int>(c.error.size())), c.error) << c.what;
    }
    EXPECT_EQ(r.file("ATLETI.SPR"), before) << c.what;
    EXPECT_EQ(r.file("ATLETI.BAK"), "una copia di prima") << c.what;
    // SORT.TMP must be removed after a failure, because a leftover one keeps the next sort from
    // starting, as NoSortFileNoSort shows.
    EXPECT_FALSE(pc::Disk(disk).exists("SORT.TMP")) << c.what << ": the next sort is not stopped by it";
  }
}

}  // namespace
