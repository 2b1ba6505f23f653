/*
 * Checks the disk that presents a host folder with DOS names, DOS errors and DOS limits. Each test
 * works on a fresh folder, through whole-file calls or through open file handles, and compares the
 * error codes with what the disk reads back or the host folder really holds. Protection, room left
 * and the change hook belong to the disk but also govern its open files, so a write through a
 * handle shows up in the disk's state. Names go in as code page 437 bytes, are cut to eight and
 * three, and are matched without regard to case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "pc/machine/disk.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/file_size_limit.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

TEST(Disk, NamesMatchWithoutRegardToCase) {
  pc::Disk d(pc::testing::freshDisk());
  ASSERT_EQ(d.writeFile("Menu.INI", "x"), pc::DosError::None);
  EXPECT_TRUE(d.exists("menu.ini"));
  EXPECT_EQ(d.readFile("MENU.ini").bytes, "x");
  ASSERT_EQ(d.writeFile("MENU.INI", "y"), pc::DosError::None);
  // The second write replaced the contents but kept the spelling the file was made with.
  EXPECT_EQ(d.list(), std::vector<std::string>{"Menu.INI"});
}

TEST(Disk, RefusesNamesThatLeaveTheDirectory) {
  pc::Disk d(pc::testing::freshDisk());
  for (const char* bad : {"../x", "a/b", "..", ".", "", "C:X", "a\\b"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(pc::Disk::validName(bad));
    // Any error will do here; what counts is that the name check and the write agree.
    EXPECT_NE(d.writeFile(bad, "x"), pc::DosError::None);
  }
}

TEST(Disk, ReplaceRenamesOverAFileAndKeepsItsName) {
  pc::Disk d(pc::testing::freshDisk());
  ASSERT_EQ(d.writeFile("Atleti.SPR", "old"), pc::DosError::None);
  ASSERT_EQ(d.writeFile("NEW.TMP", "new"), pc::DosError::None);
  EXPECT_EQ(d.rename("NEW.TMP", "ATLETI.SPR"), pc::DosError::AccessDenied) << "a DOS rename does not replace";
  EXPECT_EQ(d.replace("new.tmp", "ATLETI.SPR"), pc::DosError::None);
  EXPECT_EQ(d.list(), std::vector<std::string>{"Atleti.SPR"});
  EXPECT_EQ(d.readFile("atleti.spr").bytes, "new");
  // The first replace used up NEW.TMP, so a second one has no source.
  EXPECT_EQ(d.replace("NEW.TMP", "ATLETI.SPR"), pc::DosError::FileNotFound);
  ASSERT_EQ(d.writeFile("B.TMP", "b"), pc::DosError::None);
  EXPECT_EQ(d.replace("B.TMP", "C.DAT"), pc::DosError::None) << "or takes a name that is free";
  d.setWriteProtected(true);
  // Both files exist at this point, so protection is the reason for the refusal, and the target
  // keeps its contents.
  EXPECT_EQ(d.replace("C.DAT", "ATLETI.SPR"), pc::DosError::WriteProtected);
  EXPECT_EQ(d.readFile("ATLETI.SPR").bytes, "new");
}

TEST(Disk, WriteProtectionRefusesEveryWrite) {
  pc::Disk d(pc::testing::freshDisk());
  ASSERT_EQ(d.writeFile("a.txt", "1"), pc::DosError::None);
  d.setWriteProtected(true);
  EXPECT_EQ(d.writeFile("a.txt", "2"), pc::DosError::WriteProtected);
  EXPECT_EQ(d.remove("a.txt"), pc::DosError::WriteProtected);
  EXPECT_EQ(d.rename("a.txt", "b.txt"), pc::DosError::WriteProtected);
  // Opening for writing is refused at once, before any byte is written, while opening for reading
  // still works.
  EXPECT_EQ(d.open("a.txt", pc::Disk::Mode::ReadWrite).error, pc::DosError::WriteProtected);
  EXPECT_EQ(d.open("a.txt", pc::Disk::Mode::Read).error, pc::DosError::None);
  EXPECT_EQ(d.readFile("a.txt").bytes, "1");
}

TEST(Disk, ProtectionReachesFilesAlreadyOpen) {
  pc::Disk d(pc::testing::freshDisk());
  ASSERT_EQ(d.writeFile("a.dbf", "1234"), pc::DosError::None);
  auto opened = d.open("a.dbf", pc::Disk::Mode::ReadWrite);
  ASSERT_EQ(opened.error, pc::DosError::None);
  const std::vector<uint8_t> byte{'x'};
  // The file was opened while writing was allowed, so the refusals below show that protection is
  // looked at on every write and truncate, not just on opening. The same handle works again once
  // protection is lifted.
  d.setWriteProtected(true);
  EXPECT_EQ(opened.file.write(0, byte), pc::DosError::WriteProtected);
  EXPECT_EQ(opened.file.truncate(1), pc::DosError::WriteProtected);
  EXPECT_EQ(d.readFile("a.dbf").bytes, "1234");
  d.setWriteProtected(false);
  EXPECT_EQ(opened.file.write(0, byte), pc::DosError::None);
  // One byte written at offset 0 changes that byte alone: "1234" becomes "x234" and the rest is
  // not cut off.
  EXPECT_EQ(d.readFile("a.dbf").bytes, "x234");
}

TEST(Disk, RandomAccessFiles) {
  pc::Disk d(pc::testing::freshDisk());
  auto created = d.open("DATA.DBF", pc::Disk::Mode::CreateNew);
  ASSERT_EQ(created.error, pc::DosError::None);
  std::vector<uint8_t> bytes{1, 2, 3, 4};
  // Four bytes written at offset 2 of an empty file make it 6 long. Cut to 3, it keeps just the
  // first of them, the 1 at index 2.
  EXPECT_EQ(created.file.write(2, bytes), pc::DosError::None);
  EXPECT_EQ(created.file.size(), 6u);
  EXPECT_EQ(created.file.truncate(3), pc::DosError::None);
  std::vector<uint8_t> back(8);
  // A read that reaches the end is no error: 8 bytes are asked for and the 3 there are come back
  // as the count.
  EXPECT_EQ(created.file.read(0, back), 3u);
  EXPECT_EQ(back[2], 1);
  EXPECT_EQ(d.open("data.dbf", pc::Disk::Mode::CreateNew).error, pc::DosError::FileExists);
}

TEST(Disk, AFullDiskRefusesWritesThatNeedMoreRoomAndDeletionGivesItBack) {
  pc::Disk d(pc::testing::freshDisk());
  ASSERT_EQ(d.writeFile("a.txt", "12345"), pc::DosError::None);
  // Room is counted in bytes: with 4 left, the five bytes of a rewrite or a copy do not fit, even
  // though the rewrite would free as many.
  d.setRoomLeft(4);
  // A whole file needs its room while the old one is still there; nothing is written.
  EXPECT_EQ(d.writeFile("a.txt", "abcde"), pc::DosError::WriteFault);
  EXPECT_EQ(d.copy("a.txt", "b.txt"), pc::DosError::WriteFault);
  EXPECT_EQ(d.list(), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(d.readFile("a.txt").bytes, "12345");
  // Overwriting in place takes no room; growing takes what it adds.
  auto opened = d.open("a.txt", pc::Disk::Mode::ReadWrite);
  const std::vector<uint8_t> three{'x', 'y', 'z'};
  EXPECT_EQ(opened.file.write(0, three), pc::DosError::None);
  // Three bytes at offset 4 of a five-byte file end at 7, so one overwrites and two are new: 4 - 2
  // leaves 2.
  EXPECT_EQ(opened.file.write(4, three), pc::DosError::None);  // two bytes more
  EXPECT_EQ(d.roomLeft(), 2u);
  // At the end of the file all three bytes are new and two would fit, but the write is refused
  // whole rather than cut short.
  EXPECT_EQ(opened.file.write(7, three), pc::DosError::WriteFault);
  EXPECT_EQ(d.readFile("a.txt").bytes, "xyz4xyz");
  // Cutting the file from 7 bytes to 3 gives 4 back: 2 + 4 = 6. The copy below then takes 3, and
  // deleting it returns them.
  EXPECT_EQ(opened.file.truncate(3), pc::DosError::None);
  EXPECT_EQ(d.roomLeft(), 6u);
  opened.file.close();
  EXPECT_EQ(d.copy("a.txt", "b.txt"), pc::DosError::None);
  EXPECT_EQ(d.roomLeft(), 3u);
  EXPECT_EQ(d.remove("b.txt"), pc::DosError::None);
  EXPECT_EQ(d.roomLeft(), 6u);
}

// A write or a copy that fails half-way (the disk fills up under it) leaves the old file as it
// was and no temporary beside it.
TEST(Disk, AWriteThatFailsHalfWayLeavesNoTemporary) {
  auto root = pc::testing::freshDisk();
  pc::Disk d(root);
  ASSERT_EQ(d.writeFile("a.txt", "vecchio"), pc::DosError::None);
  // This has to be written before the limit is set, since its 4000 bytes are more than the limit
  // allows.
  ASSERT_EQ(d.writeFile("big.txt", std::string(4000, 'x')), pc::DosError::None);
  {
    // The limit lasts for this block, so the checks after it run without one.
    pc::testing::FileSizeLimit limit(1000);
    EXPECT_NE(d.writeFile("a.txt", std::string(4000, 'y')), pc::DosError::None);
    EXPECT_NE(d.copy("big.txt", "b.txt"), pc::DosError::None);
  }
  EXPECT_EQ(d.readFile("a.txt").bytes, "vecchio");
  std::vector<std::string> names;
  // The host folder is read directly, so a leftover file is seen even if the disk's own list would
  // leave it out. The order of a directory iterator is unspecified, hence the sort.
  for (const auto& entry : std::filesystem::directory_iterator(root)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "big.txt"}));
}

// Files of megabytes go whole, byte for byte, through a read, a copy and a copy over an older,
// longer file; an empty file copies as empty.
// The disk folder's files are its own: a link that leads out of it is read, never written through;
// one that stays inside is written through and stays a link.
TEST(Disk, ALinkOutOfTheFolderIsNeverWrittenThroughOneInsideIs) {
  auto root = pc::testing::freshDisk();
  auto outside = pc::testing::freshDisk();
  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the links are used.
  std::ofstream(outside / "societa.dbf") << "fuori";
  std::filesystem::create_symlink(outside / "societa.dbf", root / "SOCIETA.SPR");
  std::filesystem::create_symlink(outside / "nuovo.txt", root / "NUOVO.TXT");  // to nothing yet
  // A relative link is resolved from the folder it lies in, so this one leads to the outside file
  // as long as both fresh folders have the same parent.
  std::filesystem::create_symlink("../" + outside.filename().string() + "/societa.dbf", root / "RELATIVO.SPR");
  std::ofstream(root / "vero.txt") << "dentro";
  std::filesystem::create_symlink("vero.txt", root / "LINK.TXT");
  pc::Disk disk(root);
  // The file is made through a second Disk after the first was built; a list of names taken at
  // construction would miss it.
  pc::Disk(root).writeFile("ALTRO.TXT", "altro");
  for (const char* name : {"SOCIETA.SPR", "NUOVO.TXT", "RELATIVO.SPR"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(disk.writeFile(name, "x"), pc::DosError::AccessDenied);
    EXPECT_EQ(disk.appendFile(name, "x"), pc::DosError::AccessDenied);
    EXPECT_EQ(disk.copy("ALTRO.TXT", name), pc::DosError::AccessDenied);
    EXPECT_EQ(disk.replace("ALTRO.TXT", name), pc::DosError::AccessDenied);
    for (auto mode : {pc::Disk::Mode::ReadWrite, pc::Disk::Mode::Create, pc::Disk::Mode::CreateNew})
      EXPECT_NE(disk.open(name, mode).error, pc::DosError::None);
    // The refused calls must not have put a regular file in the link's place either.
    EXPECT_TRUE(std::filesystem::is_symlink(root / name));
  }
  EXPECT_EQ(disk.readFile("SOCIETA.SPR").bytes, "fuori") << "read as it is";
  EXPECT_EQ(disk.open("SOCIETA.SPR", pc::Disk::Mode::Read).error, pc::DosError::None);
  EXPECT_EQ(pc::testing::fileBytes(outside / "societa.dbf"), "fuori");
  // Writing through the dangling link would have created this file outside the folder.
  EXPECT_FALSE(std::filesystem::exists(outside / "nuovo.txt"));
  EXPECT_TRUE(disk.exists("ALTRO.TXT")) << "what could not take its place is still there";

  EXPECT_EQ(disk.writeFile("LINK.TXT", "nuovo"), pc::DosError::None);
  EXPECT_EQ(disk.appendFile("LINK.TXT", "+"), pc::DosError::None);
  auto opened = disk.open("LINK.TXT", pc::Disk::Mode::ReadWrite);
  ASSERT_EQ(opened.error, pc::DosError::None);
  const std::string n = "N";
  // By now the real file holds "nuovo" with "+" appended; one byte written at offset 0 makes it
  // "Nuovo+".
  EXPECT_EQ(opened.file.write(0, {reinterpret_cast<const uint8_t*>(n.data()), 1}), pc::DosError::None);
  opened.file.close();
  EXPECT_EQ(pc::testing::fileBytes(root / "vero.txt"), "Nuovo+");
  // Replacing works on the file the link names, not on the link: vero.txt gets the new contents
  // and LINK.TXT is still a link.
  EXPECT_EQ(disk.replace("ALTRO.TXT", "LINK.TXT"), pc::DosError::None);
  EXPECT_EQ(pc::testing::fileBytes(root / "vero.txt"), "altro");
  EXPECT_TRUE(std::filesystem::is_symlink(root / "LINK.TXT"));
}

TEST(Disk, LargeFilesAreReadAndCopiedWhole) {
  auto root = pc::testing::freshDisk();
  pc::Disk d(root);
  // The odd 7 bytes keep the size from being a multiple of a power-of-two buffer, so the last
  // piece read or copied is a partial one.
  std::string big(3 * 1024 * 1024 + 7, '\0');
  // The values repeat every 2048 bytes and run through all 256 byte values, zero, line ends and
  // 0x1A among them, so treating the file as text would damage it visibly.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 3);
  ASSERT_EQ(d.writeFile("big.dat", big), pc::DosError::None);
  // The target starts out twice as long as the source, so a copy that overwrote without shortening
  // would leave a tail.
  ASSERT_EQ(d.writeFile("copy.dat", big + big), pc::DosError::None);
  EXPECT_EQ(d.readFile("big.dat").bytes, big);
  EXPECT_EQ(d.copy("big.dat", "copy.dat"), pc::DosError::None);
  EXPECT_EQ(d.readFile("copy.dat").bytes, big);
  ASSERT_EQ(d.writeFile("empty.dat", ""), pc::DosError::None);
  EXPECT_EQ(d.copy("empty.dat", "copy.dat"), pc::DosError::None);
  EXPECT_EQ(std::filesystem::file_size(root / "copy.dat"), 0u);
  // No temporary left behind, hidden or not.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), std::filesystem::directory_iterator()), 3);
}

}  // namespace

TEST(Disk, NamesBeyondAsciiAreUtf8OnTheHost) {
  auto root = pc::testing::freshDisk();
  pc::Disk d(root);
  // Byte 0x85 is à in code page 437, which UTF-8 writes as C3 A0. The conversion goes both ways:
  // the host sees the UTF-8 name, and list gives the single byte back.
  ASSERT_EQ(d.writeFile("Citt\x85", "x"), pc::DosError::None);
  EXPECT_TRUE(std::filesystem::exists(root / "Citt\xC3\xA0"));
  EXPECT_EQ(d.readFile("CITT\x85").bytes, "x");
  EXPECT_EQ(d.list(), std::vector<std::string>{"Citt\x85"});
  ASSERT_EQ(d.rename("citt\x85", "Cant\x97"), pc::DosError::None);
  EXPECT_TRUE(std::filesystem::exists(root / "Cant\xC3\xB9"));
  EXPECT_EQ(d.open("CANT\x97", pc::Disk::Mode::Read).error, pc::DosError::None);
}

namespace {

// Names as the host has them, in UTF-8 and with any temporary included, sorted because a directory
// iterator promises no order.
std::vector<std::string> hostFiles(const std::filesystem::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Disk, NamesAreCutToEightAndThreeAsDosDid) {
  struct Case {
    const char* given;
    const char* host;
  };
  // Base and extension are cut separately, to 8 and 3 characters, counted in DOS bytes before the
  // change to UTF-8: "Città nu" is 8 characters but 9 bytes on the host.
  const Case cases[] = {
      {"serieA.", "serieA"},                      // a trailing dot: no extension
      {"abcdefghijklmnopqrstuvwxy", "abcdefgh"},  // 25 characters
      {"nome.testo", "nome.tes"},
      {"Lunghissimo.DATI", "Lunghiss.DAT"},
      {"CONSOLE", "CONSOLE"},  // not a device
      {"LPT4", "LPT4"},
      {"Citt\x85 nuova.\x85", "Città nu.à"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    auto root = pc::testing::freshDisk();
    pc::Disk d(root);
    ASSERT_EQ(d.writeFile(c.given, "x"), pc::DosError::None);
    EXPECT_EQ(hostFiles(root), std::vector<std::string>{c.host});
    // The full name still finds the file, because a lookup cuts the name in the same way as the
    // write did.
    EXPECT_EQ(d.readFile(c.given).bytes, "x");
    EXPECT_EQ(d.open(c.given, pc::Disk::Mode::Read).error, pc::DosError::None);
  }
  // a host file in lower case, read by the name cut or given with a trailing dot
  auto root = pc::testing::freshDisk();
  std::ofstream(root / "seriea") << "y";
  pc::Disk d(root);
  EXPECT_EQ(d.readFile("SERIEA.").bytes, "y");
  EXPECT_EQ(d.readFile("SERIEAXYZ").bytes, "");  // cut to SERIEAXY, another name
}

TEST(Disk, AHostFileWithALongerNameIsSeenByItsNameCut) {
  // as a file saved before names were cut: it stays reachable, and is written in place
  auto root = pc::testing::freshDisk();
  std::ofstream(root / "Campionato") << "vecchio";
  std::ofstream(root / "note.testo") << "n";
  pc::Disk d(root);
  EXPECT_EQ(d.readFile("Campionato").bytes, "vecchio");
  EXPECT_EQ(d.readFile("CAMPIONA").bytes, "vecchio");
  EXPECT_EQ(d.readFile("note.tes").bytes, "n");
  // The ten-letter name is cut to "campiona", which matches the host's "Campionato"; the write
  // goes into that file and does not make a second one under the short name.
  ASSERT_EQ(d.writeFile("campionato", "nuovo"), pc::DosError::None);
  EXPECT_EQ(hostFiles(root), (std::vector<std::string>{"Campionato", "note.testo"}));
  EXPECT_EQ(d.readFile("Campiona").bytes, "nuovo");
  // a file of the name itself comes first
  std::ofstream(root / "Campiona") << "corto";
  // Two host files now answer to the same cut name, and the one that has exactly that name wins
  // over the longer one.
  EXPECT_EQ(d.readFile("Campionato").bytes, "corto");
}

TEST(Disk, NamesDosRefusesGiveItsErrors) {
  using E = pc::DosError;
  struct Case {
    const char* name;
    E lookup;  // open, read, delete
    E create;  // create, write, rename to
  };
  // Three groups: characters or dots that DOS does not allow are "not found" on lookup but a bad
  // path on creation; names with a path are a bad path in both; device names are denied in both,
  // whatever their case and even with an extension or a trailing dot.
  const Case cases[] = {
      {"a*b", E::FileNotFound, E::PathNotFound},   {"a?b", E::FileNotFound, E::PathNotFound},
      {"*.*", E::FileNotFound, E::PathNotFound},   {"a<b", E::FileNotFound, E::PathNotFound},
      {"a|b", E::FileNotFound, E::PathNotFound},   {"a+b", E::FileNotFound, E::PathNotFound},
      {"a;b", E::FileNotFound, E::PathNotFound},   {"a\"b", E::FileNotFound, E::PathNotFound},
      {"a.b.c", E::FileNotFound, E::PathNotFound}, {".abc", E::FileNotFound, E::PathNotFound},
      {"a/b", E::PathNotFound, E::PathNotFound},   {"..", E::PathNotFound, E::PathNotFound},
      {"", E::PathNotFound, E::PathNotFound},      {"CON", E::AccessDenied, E::AccessDenied},
      {"prn", E::AccessDenied, E::AccessDenied},   {"Nul", E::AccessDenied, E::AccessDenied},
      {"AUX", E::AccessDenied, E::AccessDenied},   {"COM1", E::AccessDenied, E::AccessDenied},
      {"com4", E::AccessDenied, E::AccessDenied},  {"LPT1", E::AccessDenied, E::AccessDenied},
      {"lpt3", E::AccessDenied, E::AccessDenied},  {"CON.TXT", E::AccessDenied, E::AccessDenied},
      {"nul.", E::AccessDenied, E::AccessDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = pc::testing::freshDisk();
    pc::Disk d(root);
    ASSERT_EQ(d.writeFile("a.txt", "x"), E::None);
    EXPECT_FALSE(pc::Disk::validName(c.name));
    EXPECT_EQ(d.readFile(c.name).error, c.lookup);
    EXPECT_EQ(d.open(c.name, pc::Disk::Mode::Read).error, c.lookup);
    EXPECT_EQ(d.remove(c.name), c.lookup);
    EXPECT_EQ(d.writeFile(c.name, "x"), c.create);
    EXPECT_EQ(d.appendFile(c.name, "x"), c.create);
    EXPECT_EQ(d.open(c.name, pc::Disk::Mode::CreateNew).error, c.create);
    // The source exists, so the error comes from the new name; the host listing below confirms
    // that a.txt was not moved.
    EXPECT_EQ(d.rename("a.txt", c.name), c.create);
    EXPECT_EQ(hostFiles(root), std::vector<std::string>{"a.txt"});
  }
}

}  // namespace

namespace {

// What the disk told its change hook, one entry a change: 'd' durable, 'c' not yet.
struct Changes {
  std::string seen;
  // The hook keeps a pointer to this object, so it has to stay where it is for as long as the disk
  // may report changes.
  void watch(pc::Disk& d) {
    d.setChangeHook([this](bool durable) { seen += durable ? 'd' : 'c'; });
  }
};

TEST(Disk, EachChangeIsToldAndTheDurableOnesSaySo) {
  pc::Disk d(pc::testing::freshDisk());
  Changes changes;
  changes.watch(d);
  struct Step {
    const char* what;
    std::function<void()> run;
    const char* told;
  };
  // The steps share one disk and run in this order, with files handed from one to the next: A.TXT
  // is copied to B.TXT, renamed to C.TXT and put back over A.TXT before it is deleted, and D.DAT
  // serves the later ones.
  const Step steps[] = {
      {"a file replaced whole", [&] { d.writeFile("A.TXT", "one"); }, "d"},
      {"appended", [&] { d.appendFile("A.TXT", "two"); }, "c"},
      {"copied", [&] { d.copy("A.TXT", "B.TXT"); }, "d"},
      {"renamed", [&] { d.rename("B.TXT", "C.TXT"); }, "c"},
      {"put in another's place", [&] { d.replace("C.TXT", "A.TXT"); }, "d"},
      {"deleted", [&] { d.remove("A.TXT"); }, "c"},
      {"opened, written and flushed",
       [&] {
         // Creating, writing and truncating report one 'c' each, and the flush adds the 'd'.
         // Letting the handle go at the end of the step reports nothing more.
         auto f = d.open("D.DAT", pc::Disk::Mode::Create);
         const uint8_t bytes[] = {1, 2};
         f.file.write(0, bytes);
         f.file.truncate(1);
         f.file.flush();
       },
       "cccd"},
      {"a temporary written, then put in the file's place",
       [&] {
         auto f = d.openTemporaryFor("D.DAT");
         const uint8_t bytes[] = {3};
         f.file.write(0, bytes);
         // Opening the temporary and writing to it are two changes not yet durable; putting it in
         // the file's place is the durable one.
         d.replaceFromTemporary("D.DAT");
       },
       "ccd"},
      {"a temporary given up",
       [&] {
         // The returned handle is dropped at once; making the temporary and removing it are still
         // reported as two changes.
         d.openTemporaryFor("D.DAT");
         d.removeTemporaryFor("D.DAT");
       },
       "cc"},
      {"refused on a protected disk",
       [&] {
         // Neither the refused calls nor switching protection on and off counts as a change.
         d.setWriteProtected(true);
         d.writeFile("E.TXT", "x");
         d.remove("D.DAT");
         d.setWriteProtected(false);
       },
       ""},
  };
  for (const auto& s : steps) {
    // Cleared before every step, so that what is compared belongs to that step alone.
    changes.seen.clear();
    s.run();
    EXPECT_EQ(changes.seen, s.told) << s.what;
  }
}

}  // namespace
