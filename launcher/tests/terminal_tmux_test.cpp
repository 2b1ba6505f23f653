// The terminal front-end in a real terminal: tmux runs the probe, send-keys types, capture-pane
// reads the screen back.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "pc/testing/headless_run.hpp"
#include "pc/testing/outside_tool.hpp"

namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class TerminalInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    QUINTARA_SKIP_IF_MISSING(pc::testing::missingProgram("tmux", "tmux"));
    socket = "quintara-test-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string command = std::string("LANG=C.UTF-8 LANGUAGE=it TERM=xterm-256color ") + QUINTARA_PROBE +
                          " run sonda --frontend=terminal --disk=" + disk.string() + "; echo $? > " + (disk / "status").string() +
                          "; sleep 600";
    run(tmux("-u new-session -d -x 100 -y 30 '" + command + "'"));
  }
  void TearDown() override { run(tmux("kill-server") + " 2>/dev/null"); }

  std::string tmux(const std::string& args) const { return "tmux -L " + socket + " " + args; }
  std::string screen() const { return run(tmux("capture-pane -p")); }
  // Waits for the text to show; gives up only after a minute, far beyond a loaded machine.
  bool shows(const std::string& text) const {
    return waitFor([&] { return screen().find(text) != std::string::npos; });
  }
  static bool waitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }
  std::string status() const {
    std::string s;
    waitFor([&] { return static_cast<bool>(std::ifstream(disk / "status") >> s); });
    return s;
  }
  // The probe's own process, under the pane's shell.
  pid_t probePid() const {
    std::string shell = run(tmux("display -p '#{pane_pid}'"));
    std::ifstream children("/proc/" + std::to_string(std::stoi(shell)) + "/task/" + std::to_string(std::stoi(shell)) +
                           "/children");
    pid_t pid = 0;
    children >> pid;
    return pid;
  }

  std::string socket;
  std::filesystem::path disk = pc::testing::freshDisk();
};

TEST_F(TerminalInTmux, KeysArriveAsThePcsAndTheTerminalIsGivenBack) {
  ASSERT_TRUE(shows("Sonda pronta, grafica: no")) << screen();
  struct Step {
    const char* keys;  // tmux send-keys arguments
    const char* shown;
  };
  const Step steps[] = {
      {"a", "tasto 97 30 -"},  {"-l 'à'", "tasto 133 0 -"}, {"Down", "tasto 0 80 -"}, {"M-v", "tasto 0 47 ALT"},
      {"F10", "tasto 0 68 -"}, {"C-End", "tasto 0 117 -"},  {"BTab", "tasto 0 15 -"}, {"Escape", "tasto 27 1 -"},
  };
  for (const auto& s : steps) {
    run(tmux(std::string("send-keys ") + s.keys));
    EXPECT_TRUE(shows(s.shown)) << s.keys << "\n" << screen();
  }
  // The program has ended; its last screen stays until a key, and row 25 says so.
  EXPECT_TRUE(shows("Premere un tasto per uscire")) << screen();
  std::vector<std::string> lines;
  std::istringstream rows(screen());
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  // the PC's screen sits in the middle of the pane: its row 1 is the probe's first line
  size_t first = 0, left = 0;
  while (first < lines.size() && (left = lines[first].find("Sonda pronta")) == std::string::npos) ++first;
  ASSERT_LT(first + 24, lines.size()) << screen();
  EXPECT_EQ(lines[first + 24].find("Premere un tasto per uscire"), left) << screen();
  EXPECT_NE(screen().find("Fine à"), std::string::npos) << screen();
  run(tmux("send-keys q"));
  EXPECT_EQ(status(), "5");
  EXPECT_EQ(screen().find("Sonda"), std::string::npos) << "the terminal's own screen is back";
}

TEST_F(TerminalInTmux, APasteLongerThanTheBiosBufferArrivesWhole) {
  ASSERT_TRUE(shows("Sonda pronta")) << screen();
  // 25 keys in one write: the program takes them one by one, the 15-key buffer never overflows
  run(tmux("send-keys -l abcdefghijklmnopqrstuvwxy"));
  EXPECT_TRUE(shows("tasto 121 21 -")) << screen();  // y, the last
  std::string s = screen();
  EXPECT_NE(s.find("tasto 112 25 -"), std::string::npos) << s;  // p, the 16th
  EXPECT_NE(s.find("tasto 115 31 -"), std::string::npos) << s;  // s, the 19th
}

TEST_F(TerminalInTmux, CtrlF11AndCtrlF12FlipTheSwitchesAndTheTitleSaysSo) {
  ASSERT_TRUE(shows("Sonda pronta")) << screen();
  // What the front-end tells the terminal, kept as it comes: each title is there however late the
  // test looks, where the pane's own title goes back after a few seconds.
  const auto sent = pc::testing::freshDisk() / "sent";
  run(tmux("pipe-pane -o 'cat >> " + sent.string() + "'"));
  run(tmux("send-keys C-F11 a"));
  EXPECT_TRUE(shows("tasto 97 30 - protetto\n")) << screen();
  run(tmux("send-keys C-F12 C-F11 b"));
  EXPECT_TRUE(shows("tasto 98 48 - senza stampante")) << screen();
  auto titleSent = [&](const std::string& state) {
    std::ifstream in(sent, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.find("\x1b]2;Quintara: " + state + "\x07");
  };
  // the recording may lag the screen a little; the probe runs in Italian, and the titles say it so
  EXPECT_TRUE(waitFor([&] { return titleSent("disco non protetto dalla scrittura") != std::string::npos; }));
  EXPECT_LT(titleSent("disco protetto dalla scrittura"), titleSent("stampante non pronta"));
  EXPECT_LT(titleSent("stampante non pronta"), titleSent("disco non protetto dalla scrittura"));
  // no key reached the program for them
  EXPECT_EQ(screen().find("tasto 0 "), std::string::npos) << screen();
}

TEST_F(TerminalInTmux, AskingWhatTheTerminalCanShowLeavesThePaneTitleAlone) {
  ASSERT_TRUE(shows("Sonda pronta")) << screen();
  // tmux takes an application string for a title: the kitty query must not be sent to it
  std::string title = run(tmux("display -p '#{pane_title}'"));
  EXPECT_EQ(title.find("Gi="), std::string::npos) << title;
}

TEST_F(TerminalInTmux, SigtermRestoresTheTerminal) {
  ASSERT_TRUE(shows("Sonda pronta")) << screen();
  pid_t probe = probePid();
  ASSERT_GT(probe, 0);
  kill(probe, SIGTERM);
  EXPECT_EQ(status(), "143");
  EXPECT_EQ(screen().find("Sonda"), std::string::npos) << screen();
  // And out of the alternate screen.
  EXPECT_NE(run(tmux("display -p '#{alternate_on}'")).find('0'), std::string::npos);
}

TEST_F(TerminalInTmux, ASmallTerminalGetsAMessageUntilItGrows) {
  ASSERT_TRUE(shows("Sonda pronta")) << screen();
  run(tmux("resize-window -x 60 -y 20"));
  EXPECT_TRUE(shows("troppo piccolo")) << screen();
  run(tmux("resize-window -x 90 -y 28"));
  EXPECT_TRUE(shows("Sonda pronta")) << screen();
}

}  // namespace
