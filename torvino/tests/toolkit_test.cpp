// The window and menu toolkit on its own: field editor, message box, window pool, start modes.
#include <gtest/gtest.h>

#include <optional>

#include "torvino/tests/torvino_run.hpp"
#include "torvino/ui/toolkit.hpp"
#include "torvino/ui/video_mode.hpp"

namespace {

using pc::testing::zeroBased;
using torvino::ui::kFieldEscape;
using torvino::ui::kNextField;
using torvino::ui::kPreviousField;


struct EditCase {
  const char* tmpl;
  const char* keys;
  const char* expected;
  torvino::ui::FieldResult result;
};

class FieldEditorTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditorTest, TypesThroughTheTemplate) {
  const EditCase& c = GetParam();
  std::string typed;
  torvino::ui::FieldResult result{};
  auto run = pc::testing::runHeadless(
      [&](pc::Machine& m) {
        torvino::ui::Ui ui(m);
        std::string field(std::string(c.tmpl).size(), ' ');
        result = torvino::ui::editField(ui, field, c.tmpl, 5, 10, 0x1F);
        typed = field;
        return 0;
      },
      {.keys = c.keys});
  EXPECT_EQ(typed, c.expected) << c.keys;
  EXPECT_EQ(result, c.result) << c.keys;
  EXPECT_EQ(zeroBased(run).bytes(5, 10, static_cast<int>(typed.size())), typed);
  EXPECT_EQ(run.at(6, 11).attr, 0x1F);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, FieldEditorTest,
    ::testing::Values(
        EditCase{"dddd", "\"a7x-+\" Enter", "7-+ ", kNextField},   // letters refused, signs accepted
        EditCase{"dd", "\"123\" Tab", "13", kNextField},          // stays on the last place at the end
        EditCase{"lll", "\"A1bC\" Down", "abc", kNextField},
        EditCase{"uu", "\"x;y\" Up", "XY", kPreviousField},
        EditCase{"  ", "\"a\" Esc", "a ", kFieldEscape},             // ESC keeps what was typed
        EditCase{"dd/dd", "\"1234\" Enter", "12/34", kNextField},  // a fixed character is skipped
        EditCase{"     ", "\"abc\" Left Left Ins \"X\" Enter", "aXbc ", kNextField},
        EditCase{"     ", "\"abc\" Backspace Backspace \"Z\" Enter", "aZ   ", kNextField},  // deletes under the cursor
        EditCase{"   ", "\"abc\" Del Left Del Enter", "ac ", kNextField},  // no deletion on the last place
        EditCase{"dd/dd", "\"12\" Backspace Ins \"9\" Enter", "19/  ", kNextField}));  // fixed: no insert, no delete

TEST(FieldEditor, InsertModeShowsAHalfBlockCursorAndLeavesOnAnUnderline) {
  int startInInsert = -1, startAfter = -1;
  pc::testing::runHeadless(
      [&](pc::Machine& m) {
        torvino::ui::Ui ui(m);
        std::string field = "    ";
        // the cursor shape is looked at from inside the key wait, through the help hook
        ui.keys.setHelp([&] { startInInsert = m.video().cursorStart(); });
        torvino::ui::editField(ui, field, "    ", 0, 0, 0x07);
        startAfter = m.video().cursorStart();
        return 0;
      },
      {.keys = "Ins F1 Enter"});
  EXPECT_EQ(startInInsert, 4);
  EXPECT_EQ(startAfter, 6);
}

// What the menu bar hands back for the keys typed while it is open, in each state of its menus.
TEST(MenuBar, HandsBackTheCommandOfTheEntryChosen) {
  using torvino::ui::Command;
  using torvino::ui::View;
  struct Case {
    bool leagueOpen;
    View view;
    const char* keys;
    std::optional<Command> command;  // none: the bar gave nothing to run
  };
  const Case cases[] = {
      {false, View::None, "Alt+I Enter", Command::Credits},
      {false, View::None, "Alt+A Down Enter", Command::NewLeague},
      {false, View::None, "Alt+A \"a\" Enter", Command::OpenLeague},
      {false, View::None, "Alt+A \"s\" Enter", Command::Save},
      {false, View::None, "Alt+A \"s\" \"s\" Enter", Command::SaveAs},
      {false, View::None, "Alt+A \"c\" Enter", Command::CloseLeague},
      {false, View::None, "Alt+A Up Enter", Command::Leave},
      {false, View::None, "Alt+C Down Enter", Command::Colour},
      {false, View::None, "Alt+C \"n\" Enter", Command::Monochrome},
      {false, View::None, "Alt+V Enter", std::nullopt},     // no league: nothing to show
      {false, View::None, "Alt+A Enter", std::nullopt},     // a menu with no entry selected
      {false, View::None, "Alt+A Down Esc", std::nullopt},
      {true, View::None, "Alt+V Down Enter", Command::ShowMatchdays},
      {true, View::None, "Alt+V Up Enter", Command::ShowTable},
      {true, View::None, "Alt+S \"g\" Enter", Command::PrintMatchdays},
      {true, View::None, "Alt+S \"c\" Enter", Command::PrintTable},
      {true, View::Matchday, "Alt+G \"v\" Enter", Command::GoToMatchday},
      {true, View::Matchday, "Alt+G \"m\" Enter", Command::EditResults},
      {true, View::Table, "Alt+C \"f\" Enter", Command::TableUpTo},
      {true, View::Table, "Alt+C \"a\" Enter", Command::TableCurrent},
      {true, View::Table, "Alt+C Alt+C Down Enter", Command::Colour},  // the second Alt+C: "Colore"
  };
  for (const auto& c : cases) {
    torvino::ui::MenuBar::Event event;
    pc::testing::runHeadless(
        [&](pc::Machine& m) {
          torvino::ui::Ui ui(m);
          ui.bar.setLeagueOpen(c.leagueOpen);
          ui.bar.setView(c.view);
          event = ui.bar.activate();
          return 0;
        },
        {.keys = c.keys});
    std::optional<Command> got;
    if (event.kind == torvino::ui::MenuBar::Event::Chosen) got = event.command;
    EXPECT_EQ(got, c.command) << c.keys;
  }
}

// Runs the message box over a screen of dots and returns the run stopped at its key wait.
pc::testing::RunResult messageRun(const std::string& message, const std::string& keys) {
  return pc::testing::runHeadless(
      [message](pc::Machine& m) {
        torvino::ui::Ui ui(m);
        ui.screen.clear({0, 0, 80, 25}, 0x07);
        for (int r = 0; r < 25; ++r) ui.screen.put(r, 0, std::string(80, '.'), 0x07);
        torvino::ui::messageBox(ui, message);
        m.readKey();  // the screen after the box, for the test to see
        return 0;
      },
      {.keys = keys});
}

TEST(MessageBox, WrapsAfterColumn56) {
  std::string exact(35, 'a');
  auto r35 = messageRun(exact, "");
  EXPECT_EQ(zeroBased(r35).bytes(10, 22, 35), exact);
  EXPECT_EQ(zeroBased(r35).bytes(11, 22, 1), " ");
  EXPECT_EQ(zeroBased(r35).bytes(12, 22, 29), "Premi un tasto per continuare");

  auto r36 = messageRun(exact + "b", "");
  EXPECT_EQ(zeroBased(r36).bytes(10, 22, 35), exact);
  EXPECT_EQ(zeroBased(r36).bytes(11, 22, 2), "b ");
  EXPECT_EQ(zeroBased(r36).row(9).substr(0, 20), "....................");
}

TEST(MessageBox, BeepsThreeTimesFourTwoOneAndPutsTheScreenBack) {
  auto r = messageRun("Non ho trovato il file specificato", "wait:0.01 Enter");
  ASSERT_EQ(r.sounds.size(), 3u);
  EXPECT_NEAR(r.sounds[0].seconds, 2 * r.sounds[1].seconds, 1e-6);
  EXPECT_NEAR(r.sounds[1].seconds, 2 * r.sounds[2].seconds, 1e-6);
  EXPECT_GT(r.sounds[0].hz, 0);
  for (int row = 9; row <= 14; ++row) EXPECT_EQ(zeroBased(r).row(row), std::string(80, '.')) << row;
}

TEST(WindowPool, RefusesWhatDoesNotFit) {
  std::vector<int> slots;
  int used = 0;
  auto program = [&](pc::Machine& m) {
    torvino::ui::Ui ui(m);
    slots = {ui.windows.make(2, 2, true),     // a framed window is at least 3 x 3
             ui.windows.make(81, 1, false),   // wider than the screen
             ui.windows.make(30, 20, false),  // 2414 bytes
             ui.windows.make(14, 8, true),    // 462 more do not fit in 2800
             ui.windows.make(1, 1, false)};   // 18 still do
    used = ui.windows.poolUsed();
    return 0;
  };
  auto waiting = pc::testing::runHeadless(program, {.keys = ""});
  EXPECT_TRUE(waiting.stoppedWaiting);  // in the message box
  EXPECT_EQ(zeroBased(waiting).bytes(10, 22, 22), "Fdef - Buffer esaurito");

  pc::testing::runHeadless(program, {.keys = "wait:0.01 Enter"});
  EXPECT_EQ(slots, (std::vector<int>{0, 0, 1, 0, 2}));
  EXPECT_EQ(used, 2414 + 18);
}

TEST(WindowPool, TwentySlotsAtMost) {
  int last = -1, twentieth = -1;
  pc::testing::runHeadless(
      [&](pc::Machine& m) {
        torvino::ui::Ui ui(m);
        for (int i = 0; i < 20; ++i) twentieth = ui.windows.make(1, 1, false);
        last = ui.windows.make(1, 1, false);
        return 0;
      },
      {});
  EXPECT_EQ(twentieth, 20);
  EXPECT_EQ(last, 0);
}

TEST(StartMode, TableOfModes) {
  using torvino::ui::ColourSet;
  struct Case {
    int mode;
    std::optional<int> to;
    ColourSet set;
  };
  for (Case c : {Case{7, {}, ColourSet::Monochrome}, Case{15, 7, ColourSet::Monochrome}, Case{8, 3, ColourSet::Colour},
                 Case{14, 3, ColourSet::Colour}, Case{1, 3, ColourSet::Colour}, Case{3, 3, ColourSet::Colour},
                 Case{4, 3, ColourSet::Colour}, Case{0, 2, ColourSet::Monochrome}, Case{2, 2, ColourSet::Monochrome},
                 Case{5, 2, ColourSet::Monochrome}, Case{6, 2, ColourSet::Monochrome}}) {
    auto start = torvino::ui::startModeFor(c.mode);
    EXPECT_EQ(start.switchTo, c.to) << c.mode;
    EXPECT_EQ(start.colours, c.set) << c.mode;
  }
}

}  // namespace
