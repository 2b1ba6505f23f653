// Opening a module: the entry point of one that is there; one line naming the file and what needs it
// for one that is missing, is no shared object, or lacks the entry.
#include <gtest/gtest.h>

#include <fstream>

#include "launcher/module_loader.hpp"
#include "launcher/modules/pdf_entry.hpp"
#include "launcher/modules/window_entry.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

TEST(ModuleLoader, GivesTheEntryOfABuiltModule) {
  std::string error;
  auto* make = launcher::moduleFunction<launcher::MakeJobPdf>(launcher::kPdfModule, launcher::kPdfEntry, "printing", error);
  ASSERT_NE(make, nullptr) << error;
  std::string pdf;
  EXPECT_TRUE(make("uno\r\n", pc::printing::PaperSize::A4, pdf, error)) << error;
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST(ModuleLoader, SaysInOneLineWhyAModuleCannotBeUsed) {
  auto folder = pc::testing::freshDisk();
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "text.so") << "not a shared object\n";
  std::filesystem::copy_file(launcher::moduleFolder() / launcher::kPdfModule, folder / launcher::kPdfModule);
  struct Case {
    const char* file;
    const char* entry;
    std::string said;
    bool whole;  // the whole line; else its start, the loader's reason after it
  };
  const Case cases[] = {
      {"absent.so", launcher::kWindowEntry, (folder / "absent.so").string() + " is missing, needed for the window", true},
      {"text.so", launcher::kWindowEntry, "cannot load " + (folder / "text.so").string() + ", needed for the window: ", false},
      {launcher::kPdfModule, launcher::kWindowEntry,
       "cannot load " + (folder / launcher::kPdfModule).string() +
           ", needed for the window: undefined symbol: quintara_open_window",
       true},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(launcher::moduleEntry(folder, c.file, c.entry, "the window", error), nullptr) << c.file;
    if (c.whole) {
      EXPECT_EQ(error, c.said);
    } else {
      EXPECT_EQ(error.substr(0, c.said.size()), c.said);
      EXPECT_GT(error.size(), c.said.size()) << error;
    }
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
