#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pc/printer.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Printer, BytesReachTheSinkOnlyWhileReady) {
  auto folder = pc::testing::freshDisk();
  pc::Printer printer;
  printer.setSink(folder / "out.prn");
  EXPECT_TRUE(printer.write("uno\r\n"));
  printer.setReady(false);
  EXPECT_FALSE(printer.write("due\r\n"));
  printer.setReady(true);
  EXPECT_TRUE(printer.write("tre"));
  EXPECT_EQ(printer.output(), "uno\r\ntre");
  EXPECT_EQ(contents(folder / "out.prn"), "uno\r\ntre");
}

TEST(Printer, AHostFileThatTakesNothingIsAPrinterNotReady) {
  auto folder = pc::testing::freshDisk();
  const std::filesystem::path sinks[] = {folder / "missing" / "out.prn", folder};  // no folder; a folder
  for (const auto& sink : sinks) {
    SCOPED_TRACE(sink.string());
    pc::Printer printer;
    printer.setSink(sink);
    EXPECT_FALSE(printer.write("riga\r\n"));
    EXPECT_EQ(printer.output(), "");
  }
  if (std::filesystem::exists("/dev/full")) {
    pc::Printer full;
    full.setSink("/dev/full");
    EXPECT_FALSE(full.write(std::string(100000, 'x')));
  }
}

}  // namespace
