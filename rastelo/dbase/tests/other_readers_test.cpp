/*
 * Checks that an archive written through the kit can be read by programs that do not use the kit,
 * a Python library and the dump tool of shapelib. Both tests build the same archive, run the
 * reader through a shell with its errors merged into its output, and compare the whole text. The
 * archive is finished and closed before the reader starts. A test whose reader is not installed is
 * skipped before it creates anything.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "kit_fixture.hpp"
#include "pc/testing/outside_tool.hpp"

// Files written by the kit as two independent dBASE readers of the system see them.
namespace {

using namespace rastelo::dbase;
using namespace rastelo::dbase::testing;

const std::vector<FieldDefinition> kFields = {
    {"CODICE", 'N', 5, 0}, {"SOCIETA", 'C', 20, 0}, {"DATA_NASC", 'D', 8, 0}, {"PESO_KG", 'N', 6, 2}, {"SOCIO", 'L', 1, 0}};
// Each image is 41 bytes: one flag byte, a space for a live record or an asterisk for a deleted
// one, then fields of 5, 20, 8, 6 and 1 bytes with nothing between them. The padding inside the
// literals therefore counts.
const std::vector<std::string> kRecords = {
    std::string(" ") + " 1   " + "POLISPORTIVA ARNO   " + "19750512" + "72.5  " + "T",
    std::string("*") + " 2   " + "CANOTTIERI         \x85" + "        " + "      " + "F",
    std::string(" ") + "99999" + "                    " + "19001231" + "0.01  " + "?",
    std::string(" ") + " 4   " + "CUT OFF BY TRUNCATE " + "19891104" + "1     " + "T",
};

struct Output {
  // Stays -1 when the pipe cannot be opened, so a test that expects 0 fails instead of comparing
  // empty text.
  int status = -1;
  std::string text;
};

Output run(const std::string& command) {
  Output out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> chunk{};
  size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.text.append(chunk.data(), n);
  // This is the wait status of the shell, not the plain exit code, but 0 still means a normal exit
  // with code 0.
  out.status = ::pclose(pipe);
  return out;
}

// The archive as the program writes it: an extension of its own, records appended one by one,
// the last one removed again.
struct WrittenArchive : KitFixture {
  // The checks are EXPECT because ASSERT returns from the function, which a constructor does not
  // allow.
  WrittenArchive() {
    create("ARCHIVIO.SPR", kFields, kRecords);
    int h = 0;
    // The name is in lower case here and in upper case at creation, so the open also needs the kit
    // to match names regardless of case.
    EXPECT_EQ(kit.dbOpen(h, "archivio.spr", 3, 0), 0);
    EXPECT_EQ(kit.dbTruncate(h, 3), 0);
    EXPECT_EQ(kit.dbClose(h), 0);
  }
};

// Debian's own Python: a Python found first on the PATH may not see the system's packages.
constexpr const char* kDbfreadScript = R"(
import sys
from dbfread import DBF
raw = DBF(sys.argv[1], encoding='cp437', raw=True, load=True)
table = DBF(sys.argv[1], encoding='cp437', load=True)
print('date', table.date.isoformat())
print('count', table.header.numrecords, len(table.records), len(table.deleted))
for f in table.fields:
    print('field', f.name, f.type, f.length, f.decimal_count)
for kind, rows in (('record', raw.records), ('deleted', raw.deleted)):
    for r in rows:
        print(kind, '|'.join(v.decode('cp437') for v in r.values()))
for r in table.records + table.deleted:
    print('value', list(r.values()))
)";

TEST(OtherReaders, DbfreadSeesFieldsRecordsDeletionsAndTheDate) {
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingPythonModule("dbfread", "python3-dbfread"));
  WrittenArchive fx;
  fx.write("read.py", kDbfreadScript);
  // The script prints an accented letter, and without the forced encoding its bytes would depend
  // on the locale of the machine.
  auto out = run("PYTHONIOENCODING=utf-8 /usr/bin/python3 " + fx.path("read.py").string() + " " +
                 fx.path("ARCHIVIO.SPR").string() + " 2>&1");
  ASSERT_EQ(out.status, 0) << out.text;
  // The count line gives the header's 3 records, then 2 live and 1 deleted. Raw rows keep their
  // padding, while in the value rows a blank number, a blank date and a question mark all become
  // None. The date is a literal, so it holds only while the fixture gives the kit that fixed day.
  EXPECT_EQ(out.text,
            "date 2026-12-22\n"
            "count 3 2 1\n"
            "field CODICE N 5 0\n"
            "field SOCIETA C 20 0\n"
            "field DATA_NASC D 8 0\n"
            "field PESO_KG N 6 2\n"
            "field SOCIO L 1 0\n"
            "record  1   |POLISPORTIVA ARNO   |19750512|72.5  |T\n"
            "record 99999|                    |19001231|0.01  |?\n"
            "deleted  2   |CANOTTIERI         à|        |      |F\n"
            "value [1, 'POLISPORTIVA ARNO', datetime.date(1975, 5, 12), 72.5, True]\n"
            "value [99999, '', datetime.date(1900, 12, 31), 0.01, None]\n"
            "value [2, 'CANOTTIERI         à', None, None, False]\n");
}

TEST(OtherReaders, DbfdumpSeesTheSameThroughADbfName) {
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingProgram("/usr/bin/dbfdump", "shapelib"));
  WrittenArchive fx;
  auto link = fx.path("archivio.dbf");
  // The tool looks for a dbf extension, which the archive does not have; the link supplies one
  // without copying the file.
  std::filesystem::create_symlink(fx.path("ARCHIVIO.SPR"), link);
  auto out = run("/usr/bin/dbfdump -h -r -m " + link.string() + " 2>&1");
  ASSERT_EQ(out.status, 0) << out.text;
  // Deleted records stay in file order here and are marked after their fields. Values come out
  // left-aligned and padded to the field width, and the byte 0x85 is passed through undecoded.
  EXPECT_EQ(out.text,
            "Field 0: Type=N/Integer, Title=`CODICE', Width=5, Decimals=0\n"
            "Field 1: Type=C/String, Title=`SOCIETA', Width=20, Decimals=0\n"
            "Field 2: Type=D/String, Title=`DATA_NASC', Width=8, Decimals=0\n"
            "Field 3: Type=N/Double, Title=`PESO_KG', Width=6, Decimals=2\n"
            "Field 4: Type=L/Double, Title=`SOCIO', Width=1, Decimals=0\n"
            "\n"
            "Record: 0\n"
            "CODICE: 1    \n"
            "SOCIETA: POLISPORTIVA ARNO   \n"
            "DATA_NASC: 19750512\n"
            "PESO_KG: 72.5  \n"
            "SOCIO: T\n"
            "\n"
            "Record: 1\n"
            "CODICE: 2    \n"
            "SOCIETA: CANOTTIERI         \x85\n"
            "DATA_NASC:         \n"
            "PESO_KG:       \n"
            "SOCIO: F\n"
            "(DELETED)\n"
            "Record: 2\n"
            "CODICE: 99999\n"
            "SOCIETA:                     \n"
            "DATA_NASC: 19001231\n"
            "PESO_KG: 0.01  \n"
            "SOCIO: ?\n"
            "\n");
}

}  // namespace
