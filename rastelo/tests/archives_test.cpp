/*
 * Checks the archive layer on the disk that shippedDisk gives: layouts, reading records, the
 * reporting of failures and closing, with two screen helpers at the end. Most tests run a lambda
 * inside withSession and then look at the screen, attributes and sounds it left behind. Some
 * failures are run at two levels: calls such as openArchive show the kit's error, while the steps
 * beneath them, such as open, only return its code.
 */
#include <gtest/gtest.h>

#include "pc/host/frontend_port.hpp"
#include "pc/machine/disk.hpp"
#include "pc/machine/machine.hpp"
#include "rastelo/record_saving.hpp"
#include "rastelo/session.hpp"
#include "rastelo/shipped_archives.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

TEST(ShippedArchives, LayoutsRecordLengthsAndTheCounter) {
  EXPECT_EQ(archiveLayout(ArchiveId::Societies).recordLength(), 390);
  EXPECT_EQ(archiveLayout(ArchiveId::Athletes).recordLength(), 242);
  EXPECT_EQ(archiveLayout(ArchiveId::Officials).recordLength(), 209);
  // A dBASE record starts with a one-byte deletion mark, so the counter's single field of 5 makes
  // 6.
  EXPECT_EQ(archiveLayout(ArchiveId::Counter).recordLength(), 6);
  // One blank in front, the digits, then blanks up to the width: 1 + 2 + 2 = 5.
  EXPECT_EQ(codeText(12, 5), " 12  ");
  auto disk = shippedDisk();
  pc::Disk d(disk);
  dbase::Kit kit(d);
  for (ArchiveId id : {ArchiveId::Societies, ArchiveId::Athletes, ArchiveId::Officials, ArchiveId::Counter}) {
    int h = 0;
    ASSERT_EQ(kit.dbOpen(h, archiveLayout(id).fileName, 3, 0), 0);
    dbase::FileInfo info;
    kit.dbInfo(h, info);
    EXPECT_EQ(info.recordLength, archiveLayout(id).recordLength());
    // The three archives start empty, but the counter needs its one record from the start: it
    // holds 0, and the next code is one higher.
    EXPECT_EQ(info.recordCount, id == ArchiveId::Counter ? 1 : 0);
    if (id == ArchiveId::Counter) {
      std::string record, value;
      ASSERT_EQ(kit.dbReadRecord(h, 1, record), 0);
      ASSERT_EQ(kit.dbGetField(h, 1, "", value, record), 0);
      EXPECT_EQ(value, " 0   ") << "the first society gets code 1";
    }
    kit.dbClose(h);
  }
}

TEST(Archives, ReadRecordKeepsWidthsAndTurnsDatesRound) {
  auto disk = shippedDisk();
  const ArchiveLayout& layout = archiveLayout(ArchiveId::Athletes);
  {
    // The scope ends this kit and disk before the session opens the same file with its own.
    pc::Disk d(disk);
    dbase::Kit kit(d);
    int h = 0;
    ASSERT_EQ(kit.dbOpen(h, "ATLETI.SPR", 3, 0), 0);
    // Writing record 1 of an empty archive appends it. Only five of the sixteen fields are given;
    // the last one, a date, is checked below as blank.
    ASSERT_EQ(kit.dbWriteRecord(h, 1, recordImage(layout, {" 3", "POLISPORTIVA ARNO", "ROSSI", "MARIO", "19750512"})), 0);
    ASSERT_EQ(kit.dbClose(h), 0);
  }
  withSession(disk, [&](Session& s) {
    Archives& a = s.archives;
    a.select(ArchiveId::Athletes);
    int& h = a.handles.archive;
    ASSERT_TRUE(a.openArchive(h));
    EXPECT_EQ(a.slot().recordCount, 1);
    EXPECT_EQ(a.slot().fieldCount, 16);
    EXPECT_EQ(a.slot().recordLength, 242);
    ASSERT_TRUE(a.loadDescriptors(h));
    // The slot's lists are indexed by field number, from 1, so 5 is the birth date written above
    // as the fifth value.
    EXPECT_EQ(a.slot().fieldTypes[5], 'D');
    EXPECT_EQ(a.slot().fieldWidths[7], 50);
    ASSERT_TRUE(a.readRecord(h, 1));
    auto& v = a.slot().fieldValues;
    EXPECT_EQ(v[1], " 3   ");
    EXPECT_EQ(v[3], "ROSSI" + std::string(15, ' '));
    // Stored as year, month, day; shown as day, month and a two-digit year, so 19750512 loses its
    // century.
    EXPECT_EQ(v[5], "12-05-75");
    EXPECT_EQ(v[15], std::string(8, ' ')) << "no date stays blank";
    EXPECT_EQ(a.slot().recordBuffer.size(), 242u);
    EXPECT_TRUE(a.closeArchive(h));
    EXPECT_EQ(h, 0);
  });
}

TEST(Archives, KitErrorsGoOnRow25WithABeep) {
  struct Case {
    const char* what;
    std::function<void(Session&)> work;
    // What follows "ERROR:" on the row, without the blanks that pad it.
    std::string line;
  };
  const std::vector<Case> cases = {
      {"missing archive",
       [](Session& s) {
         std::filesystem::remove(s.machine.disk().root() / "DIRIGENT.SPR");
         s.archives.select(ArchiveId::Officials);
         EXPECT_FALSE(s.archives.openArchive(s.archives.handles.archive));
         EXPECT_EQ(s.archives.slot().recordCount, 0);
       },
       " 2 File not found"},
      {"record 0",
       [](Session& s) {
         s.archives.select(ArchiveId::Counter);
         int& h = s.archives.handles.counter;
         ASSERT_TRUE(s.archives.openArchive(h));
         ASSERT_TRUE(s.archives.loadDescriptors(h));
         // Records count from 1, so 0 is refused even though the counter has a record.
         EXPECT_FALSE(s.archives.readRecord(h, 0));
       },
       " 113 Erroneous record number or sector address"},
      {"record beyond the count",
       [](Session& s) {
         s.archives.select(ArchiveId::Societies);
         int& h = s.archives.handles.archive;
         ASSERT_TRUE(s.archives.openArchive(h));
         // The archive is empty, so record 1 is already one too many to read, though it could be
         // written.
         EXPECT_FALSE(s.archives.readRecord(h, 1));
       },
       " 113 Erroneous record number or sector address"},
      {"fewer fields than expected",
       [](Session& s) {
         // The shorter file still opens; it is loadDescriptors that misses the last expected
         // field, and it must then close the file itself.
         ArchiveLayout shorter = archiveLayout(ArchiveId::Officials);
         shorter.fields.pop_back();
         writeArchive(s.machine.disk().root(), shorter);
         s.archives.select(ArchiveId::Officials);
         int& h = s.archives.handles.archive;
         ASSERT_TRUE(s.archives.openArchive(h));
         // loadDescriptors sets h to 0, so the old number is kept to ask the kit whether it still
         // knows it.
         const int opened = h;
         EXPECT_FALSE(s.archives.loadDescriptors(h));
         EXPECT_EQ(h, 0);
         dbase::FileInfo info;
         EXPECT_EQ(s.kit.dbInfo(opened, info), 104) << "the kit's handle is closed, not left open";
       },
       " 111 Erroneous field number or name"},
      {"descriptors of a closed archive",
       [](Session& s) {
         s.archives.select(ArchiveId::Athletes);
         int h = 7;
         EXPECT_FALSE(s.archives.loadDescriptors(h));
         EXPECT_EQ(h, 0);
       },
       " 104 Invalid file handle"},
  };
  for (const auto& c : cases) {
    auto r = withSession(shippedDisk(), c.work);
    EXPECT_EQ(r.text(25, 1, 6), "ERROR:") << c.what;
    EXPECT_EQ(r.at(25, 1).attr, 0x1F) << c.what;
    // The message is padded to 73 characters, columns 7 to 79, and column 80 stays blank: " 2 File
    // not found" has 17 characters and gets 56 blanks.
    std::string line = c.line + std::string(73 - c.line.size(), ' ');
    EXPECT_EQ(r.text(25, 7, 74), line + " ") << c.what;
    EXPECT_EQ(r.at(25, 7).attr, 0x17) << c.what;
    EXPECT_EQ(r.sounds.size(), 1u) << c.what;
  }
}

// Below the screens the steps and the record save give the kit's code and leave the screen and the
// speaker alone: what is shown of a failure is the screen's to say.
TEST(ArchiveFiles, StepsAndTheRecordSaveGiveTheKitsCodeAndShowNothing) {
  // Leaves the archive open with a surname typed in but not saved, the state in which a form is
  // saved. The steps are called through ArchiveFiles, whose calls return codes instead of drawing.
  auto openAthletes = [](Session& s) {
    ArchiveFiles& a = s.archives;
    a.select(ArchiveId::Athletes);
    int& h = a.handles.archive;
    EXPECT_EQ(a.open(h), 0);
    EXPECT_EQ(a.readDescriptors(h), 0);
    a.slot().fieldValues[3] = "ROSSI";
  };
  struct Case {
    const char* what;
    // These lambdas return a code, so they use EXPECT: a failing ASSERT returns without a value
    // and would not compile here.
    std::function<int(Session&)> step;
    int code;
  };
  const std::vector<Case> cases = {
      {"missing archive",
       [](Session& s) {
         std::filesystem::remove(s.machine.disk().root() / "DIRIGENT.SPR");
         s.archives.select(ArchiveId::Officials);
         return s.archives.open(s.archives.handles.archive);
       },
       2},
      {"record beyond the count",
       [](Session& s) {
         s.archives.select(ArchiveId::Societies);
         int& h = s.archives.handles.archive;
         EXPECT_EQ(s.archives.open(h), 0);
         return s.archives.read(h, 1);
       },
       113},
      {"close of nothing open",
       [](Session& s) {
         int h = 9;
         return s.archives.close(h);
       },
       104},
      {"a new record saved",
       [&](Session& s) {
         openAthletes(s);
         const int code = saveRecord(s.archives, true);
         // The count in the slot follows the save without the archive being opened again.
         EXPECT_EQ(s.archives.slot().recordCount, 1);
         EXPECT_EQ(s.archives.slot().fieldValues[3], "") << "the form is empty again";
         return code;
       },
       0},
      {"a save on a write-protected disk",
       [&](Session& s) {
         openAthletes(s);
         // Set only after the archive is open, so that the save is what fails. The count must stay
         // 0 and the typed values must survive, since nothing reached the disk.
         pc::FrontendPort(s.screen.machine()).setWriteProtected(true);
         const int code = saveRecord(s.archives, true);
         EXPECT_EQ(s.archives.slot().recordCount, 0);
         EXPECT_EQ(s.archives.slot().fieldValues[3], "ROSSI") << "the values stay";
         return code;
       },
       19},
  };
  // A session that does nothing gives the screen to compare with, so the test doesn't depend on
  // what a session draws when it starts.
  const auto untouched = withSession(shippedDisk(), [](Session&) {});
  for (const auto& c : cases) {
    // No case expects -1, so a step that never ran can't pass for a success, which is 0.
    int code = -1;
    auto r = withSession(shippedDisk(), [&](Session& s) { code = c.step(s); });
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_EQ(r.screen(), untouched.screen()) << c.what;
    EXPECT_EQ(r.attributes(), untouched.attributes()) << c.what;
    EXPECT_TRUE(r.sounds.empty()) << c.what;
  }
}

TEST(Archives, FailedCloseShowsTheCreationMessageAndWaits) {
  auto r = withSession(shippedDisk(), [](Session& s) {
    // The name has a blank on either side, yet the message shows just one between FILE and the
    // name.
    s.archives.setCurrentFile(" SORT.TMP ");
    int h = 9;  // nothing open under it
    EXPECT_FALSE(s.archives.closeArchive(h));
    // The handle is zeroed even when the close fails, so a second close finds nothing to do.
    EXPECT_EQ(h, 0);
  });
  EXPECT_EQ(r.text(21, 1, 34), "ERRORE DI CREAZIONE FILE SORT.TMP ");
  EXPECT_EQ(r.text(22, 1, 31), "Premere un tasto per continuare");
  EXPECT_EQ(r.sounds.size(), 1u);
  EXPECT_FALSE(r.stoppedWaiting) << "the Enter of the script answered it";
}

TEST(Archives, OnlyAFileThatIsOpenIsClosed) {
  // a handle left at 0 by a failed open: nothing to close, nothing to say
  auto none = withSession(shippedDisk(), [](Session& s) {
    int h = 0;
    EXPECT_TRUE(s.archives.closeArchive(h));
  });
  EXPECT_EQ(none.text(21, 1, 30), std::string(30, ' '));
  EXPECT_TRUE(none.sounds.empty());
  // an open file whose header cannot be written back keeps the creation message
  auto refused = withSession(shippedDisk(), [](Session& s) {
    Archives& a = s.archives;
    a.select(ArchiveId::Societies);
    int& h = a.handles.archive;
    ASSERT_TRUE(a.openArchive(h));
    // The added record gives the close a header to write back; an archive that was only opened is
    // left as it was. Protection comes after this write, so that only the close is refused.
    ASSERT_EQ(a.kit().dbWriteRecord(h, 1, std::string(static_cast<size_t>(a.slot().recordLength), ' ')), 0);
    pc::FrontendPort(s.screen.machine()).setWriteProtected(true);
    EXPECT_FALSE(a.closeArchive(h));
  });
  EXPECT_EQ(refused.text(21, 1, 36), "ERRORE DI CREAZIONE FILE SOCIETA.SPR");
  EXPECT_EQ(refused.sounds.size(), 1u);
}

TEST(Archives, OpeningAndClosingChangesNothingOnDisk) {
  auto disk = shippedDisk();
  // The whole file is compared, header included: dBASE keeps the date of the last update there, so
  // a needless rewrite could show.
  auto before = pc::Disk(disk).readFile("SOCIETA.SPR").bytes;
  withSession(disk, [](Session& s) {
    s.archives.select(ArchiveId::Societies);
    int& h = s.archives.handles.archive;
    ASSERT_TRUE(s.archives.openArchive(h));
    ASSERT_TRUE(s.archives.loadDescriptors(h));
    ASSERT_TRUE(s.archives.closeArchive(h));
  });
  EXPECT_EQ(pc::Disk(disk).readFile("SOCIETA.SPR").bytes, before);
}

TEST(Archives, AnOpenWhoseHeaderCannotBeReadLeavesNothingOpen) {
  // Only dbInfo is replaced. dbOpen still works, so the file is really open when its header is
  // refused, and openArchive has to close it again. The test builds its own Archives to use this
  // kit.
  struct InfoRefusingKit : dbase::Kit {
    using Kit::Kit;
    int dbInfo(int, dbase::FileInfo&) const override { return dbase::errors::kNotDbf; }
  };
  pc::testing::RunOptions options;
  options.disk = shippedDisk();
  auto r = pc::testing::runHeadless(
      [&](pc::Machine& m) {
        ScreenPainter screen(m);
        InfoRefusingKit kit(m.disk());
        Archives a(screen, kit);
        a.select(ArchiveId::Societies);
        int h = 0;
        EXPECT_FALSE(a.openArchive(h));
        EXPECT_EQ(h, 0);
        // Nothing of the kit's is held: the next open gets the first handle again.
        int again = 0;
        EXPECT_EQ(kit.dbOpen(again, "SOCIETA.SPR", 3, 0), 0);
        // Handles are given out from 1; one left open by the failed call would make this 2.
        EXPECT_EQ(again, 1);
        kit.dbClose(again);
        return 0;
      },
      options);
  EXPECT_EQ(r.text(25, 1, 10), "ERROR: 115") << "the kit's reason is shown";
}

TEST(ScreenPainter, ClearRegionUsesTheModesAttributeAndKeepsTheRest) {
  for (bool colour : {true, false}) {
    auto r = withSession(shippedDisk(), [&](Session& s) {
      s.screen.setColourMode(colour);
      s.screen.put(1, 1, std::string(80, 'x'), Colour::Accent);
      s.screen.put(2, 1, std::string(80, 'y'), Colour::Accent);
      // Row and column of one corner, then of the other, both included: columns 11 to 20 are
      // cleared, leaving 10 and 60 of the 80 characters. The rows were put in the accent colour,
      // so the attribute checked below must come from the clearing.
      s.screen.clearRegion(1, 11, 2, 20);
    });
    EXPECT_EQ(r.text(1, 1, 80), std::string(10, 'x') + std::string(10, ' ') + std::string(60, 'x'));
    EXPECT_EQ(r.text(2, 21, 1), "y");
    // White on blue in colour, white on black without.
    EXPECT_EQ(r.at(2, 15).attr, colour ? 0x17 : 0x07);
  }
}

TEST(ScreenPainter, WaitKeyGivesTheBiosPair) {
  pc::testing::RunOptions options;
  options.keys = "\"a\" F10";
  std::vector<pc::Key> got;
  pc::testing::runHeadless(
      [&](pc::Machine& m) {
        ScreenPainter screen(m);
        for (int i = 0; i < 2; ++i) got.push_back(screen.waitKey());
        return 0;
      },
      options);
  // Each key is its character and its BIOS scan code; F10 has no character, so the first is 0 and
  // only the scan code tells it apart.
  EXPECT_EQ(got, (std::vector<pc::Key>{{'a', 0x1E}, {0, 0x44}}));
}

}  // namespace
