/*
 * Checks how the launcher finds the home folder and the XDG user folders, and how it reads and
 * writes paths with "~". The fixture points HOME at a fresh folder, and each test then calls the
 * launcher's functions, which read the environment anew at every call. The folder test also
 * rewrites user-dirs.dirs and the variables from case to case, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "launcher/user_folders.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// Sets a variable for the test's life and puts it back after.
class ScopedEnv {
 public:
  // Null unsets the variable for the test's life. The name is kept as a pointer, so it has to
  // outlive the object; a literal does.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set before, which is not the same as set to "": the first is
  // unset again, the second put back as "".
  std::optional<std::string> old_;
};

struct UserFolders : ::testing::Test {
  // Must stay ahead of homeVar: members are initialised in order of declaration, and homeVar reads
  // this path.
  std::filesystem::path home = pc::testing::freshDisk();
  ScopedEnv homeVar{"HOME", home.string()};
  ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
  ScopedEnv documentsVar{"XDG_DOCUMENTS_DIR", std::nullopt};
  void userDirs(const std::string& text) {
    std::filesystem::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << text;
  }
};

TEST_F(UserFolders, TheDocumentsFolderAsXdgUserDirsKnowsIt) {
  struct Case {
    const char* userDirs;  // null: no file
    const char* variable;  // XDG_DOCUMENTS_DIR in the environment, or null
    std::string folder;
  } cases[] = {
      {"# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n", nullptr, (home / "Documenti").string()},
      {"XDG_DOCUMENTS_DIR=\"/srv/carte\"\n", "/altrove", "/srv/carte"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Miei\\ documenti\"\n", nullptr, (home / "Miei documenti").string()},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", nullptr, home.string()},
      {"XDG_DOCUMENTS_DIR=relativo\nXDG_PICTURES_DIR=\"$HOME/Immagini\"\n", nullptr, home.string()},
      {nullptr, "/altrove", "/altrove"},
      {nullptr, nullptr, home.string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.userDirs ? c.userDirs : "no user-dirs.dirs");
    // Without this, a case with a null userDirs would still read the file of the case before it.
    std::filesystem::remove(home / ".config" / "user-dirs.dirs");
    if (c.userDirs) userDirs(c.userDirs);
    // Lasts for one turn of the loop, then the fixture's unset state is back for the next case.
    ScopedEnv variable("XDG_DOCUMENTS_DIR", c.variable ? std::optional<std::string>(c.variable) : std::nullopt);
    EXPECT_EQ(launcher::userFolder("DOCUMENTS"), std::filesystem::path(c.folder));
  }
  EXPECT_EQ(launcher::defaultPicturesFolder(), home / "Quintara");
  // With neither a home nor a configuration folder the answer is an empty path, not a relative
  // "Quintara".
  ScopedEnv noHome("HOME", std::nullopt);
  EXPECT_EQ(launcher::defaultPrintFolder(), std::filesystem::path());
}

TEST_F(UserFolders, PathsAsThePersonWritesThem) {
  EXPECT_EQ(launcher::displayPath(home / "Documenti" / "Quintara" / "stampa0001.pdf"), "~/Documenti/Quintara/stampa0001.pdf");
  EXPECT_EQ(launcher::displayPath(home), "~");
  EXPECT_EQ(launcher::displayPath("/srv/stampe/stampa0001.pdf"), "/srv/stampe/stampa0001.pdf");
  EXPECT_EQ(launcher::displayPath(home.string() + "x/a"), home.string() + "x/a");  // a sibling with the same start
  EXPECT_EQ(launcher::expandHome("~/disco"), home / "disco");
  EXPECT_EQ(launcher::expandHome("~"), home);
  EXPECT_EQ(launcher::expandHome("~altri/disco"), std::filesystem::path("~altri/disco"));
  EXPECT_EQ(launcher::expandHome("a/~/b"), std::filesystem::path("a/~/b"));
}

}  // namespace
