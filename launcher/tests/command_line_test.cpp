// The quintara command as a person runs it: its words in the locale's language, the version,
// the hints. The binary itself, so the catalogue is found as an installed one is.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// The status stays -1 when the command could not be started or did not exit normally, which no
// expected status matches.
struct Ran {
  int status = -1;
  std::string out, err;
};

// Runs quintara with `args` under the environment assignments `env`, without the person's settings.
Ran quintara(const std::string& env, const std::string& args) {
  // A new folder for each run serves as home and as configuration folder, so earlier runs leave no
  // settings behind for this one; it also takes the stderr file.
  auto folder = pc::testing::freshDisk();
  // The locale variables are cleared before `env` sets its own, so the language depends on the
  // case and not on who runs the tests. popen hands back stdout alone, hence the file for stderr.
  std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG XDG_CONFIG_HOME=" + folder.string() +
                        " HOME=" + folder.string() + " " + env + " " + QUINTARA + " " + args + " 2>" + (folder / "err").string();
  Ran ran;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return ran;
  char buf[4096];
  // Read to the end before pclose: closing the pipe early could cut the command off while it is
  // still writing.
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) ran.out.append(buf, n);
  int status = pclose(p);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ran.err = pc::testing::fileBytes(folder / "err");
  return ran;
}

// Italian through LANGUAGE works with any locale but C, and C.UTF-8 is in every glibc of Debian 12.
const std::string kItalian = "LC_ALL=C.UTF-8 LANGUAGE=it";

TEST(CommandLine, TheHelpIsInTheLocalesLanguageWithValueNamesAndDefaults) {
  struct Case {
    std::string env;
    std::vector<std::string> shown;
  } cases[] = {
      {"LC_ALL=C",
       {"Show the options and stop", "--disk FOLDER=~/.local/share/quintara/disk", "--memory KB=640",
        "Commands:", "--config FILE ", "--printer ROUTE=pdf:~/Quintara"}},
      {kItalian,
       {"Mostra le opzioni ed esce", "--disk CARTELLA=~/.local/share/quintara/disk", "Comandi:", "Il file delle impostazioni",
        "Alt+Invio"}},
      {"LANG=it_IT.UTF-8 LANGUAGE=it", {}},  // a locale that is not there: English, whole
  };
  // A case with nothing in `shown`, such as the locale that is not there, still checks the status,
  // the silent stderr and that the settings path is not printed as a default.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    Ran help = quintara(c.env, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const auto& text : c.shown) EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
    EXPECT_EQ(help.out.find("quintara.ini]"), std::string::npos) << "the settings file's path as its default\n" << help.out;
  }
}

TEST(CommandLine, VersionAndHints) {
  for (const char* flag : {"--version", "-V"}) {
    Ran version = quintara("LC_ALL=C", flag);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quintara 1.0\n");
  }
  // stderr is compared whole, newline included, so a second line or a changed hint fails the test
  // as well.
  Ran unknown = quintara("LC_ALL=C", "--colours");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "quintara: not an option of quintara: --colours (see 'quintara --help')\n");
  struct Case {
    const char* args;
    const char* says;
  } faults[] = {
      {"run", "quintara: program is missing (see 'quintara --help')\n"},
      {"--disk", "quintara: --disk needs a value (see 'quintara --help')\n"},
      {"--memory=5", "quintara: --memory: 5 is not a number from 16 to 1024 (see 'quintara --help')\n"},
  };
  // Three kinds of fault share status 2: a missing argument, an option without its value, and a
  // value out of range, 5 being below the lowest memory of 16.
  for (const auto& f : faults) {
    Ran ran = quintara("LC_ALL=C", f.args);
    EXPECT_EQ(ran.status, 2) << f.args;
    EXPECT_EQ(ran.err, f.says);
  }
  // The sentence is translated, while the option and the command in the hint stay as typed.
  Ran italian = quintara(kItalian, "--colours");
  EXPECT_EQ(italian.err, "quintara: non è un'opzione di quintara: --colours (vedere 'quintara --help')\n");
  // A settings file named with --config has to be there, whereas the other runs find none in their
  // new home and go on.
  Ran missing = quintara(kItalian, "--config=/nessuna/parte.ini");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "quintara: il file delle impostazioni /nessuna/parte.ini non c'è\n");
}

// Status 3 tells a run that stopped waiting for a key from a bad command line, which gives 2. The
// reason is searched for rather than compared whole, so other lines on stderr do not matter.
TEST(CommandLine, HeadlessWithoutAKeyScriptSaysWhyItStops) {
  auto disk = pc::testing::freshDisk();
  Ran ran = quintara("LC_ALL=C", "run menu --frontend=headless --idle-limit=0 --disk=" + disk.string());
  EXPECT_EQ(ran.status, 3);
  EXPECT_NE(ran.err.find("headless without a key script (--keys): stopped at the first key a program waited for"),
            std::string::npos)
      << ran.err;
}

}  // namespace
