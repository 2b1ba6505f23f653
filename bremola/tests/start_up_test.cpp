/*
 * Starts the program on temporary disks whose pesoatom.dat is absent, too short or named in
 * capitals, and checks whether it stops with a warning or reaches the main menu.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bremola_fixture.hpp"

namespace bremola::testing {
namespace {

TEST(StartUp, WithoutAUsableElementTableTheProgramSaysSoAndEnds) {
  struct Case {
    const char* what;
    const char* contents;  // nullptr: no file at all
    const char* message;
  };
  const Case cases[] = {
      {"missing", nullptr, "ATTENZIONE: il file pesoatom.dat non c'e' sul disco."},
      {"short", "1,H,Idrogeno,1.008\r\n2,He,Elio,4.0026\r\n", "ATTENZIONE: il file pesoatom.dat e' incompleto o danneggiato."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto disk = pc::testing::freshDisk();
    // Binary mode keeps the CR LF line ends exactly as written in the case.
    if (c.contents) std::ofstream(disk / "pesoatom.dat", std::ios::binary) << c.contents;
    // With no keys the run halts at the key prompt, so the warning can be read; the second run on
    // the same disk supplies the key and gets exit status 1.
    auto waiting = runBremola("", disk);
    EXPECT_TRUE(waiting.stoppedWaiting);
    EXPECT_EQ(waiting.text(10, 10, static_cast<int>(std::string(c.message).size())), c.message);
    EXPECT_EQ(waiting.text(25, 1, 16), "premere un tasto");
    auto ended = runBremola("Space", disk);
    EXPECT_EQ(ended.status, 1);
    EXPECT_FALSE(ended.stoppedWaiting);
  }
}

TEST(StartUp, ElementTableNameIsMatchedAsDosDoes) {
  auto disk = pc::testing::freshDisk();
  std::filesystem::copy_file(std::filesystem::path(BREMOLA_DATA_DIR) / "pesoatom.dat", disk / "PESOATOM.DAT");
  auto r = runBremola("wait:1 \"4\"", disk);
  EXPECT_EQ(r.status, 0);
  // The menu appears only if the table was found and accepted.
  EXPECT_EQ(r.text(10, 42, 14), "1 - Calcolo pH");
}

}  // namespace
}  // namespace bremola::testing
