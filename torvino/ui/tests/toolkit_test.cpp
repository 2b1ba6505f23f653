// The window and menu toolkit on its own: field editor, message box, window pool, and a menu bar
// from a description made up here.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pc/machine/bios_keys.hpp"
#include "pc/testing/headless_run.hpp"
#include "torvino/ui/toolkit.hpp"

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
        EditCase{"dddd", "\"a7x-+\" Enter", "7-+ ", kNextField},  // letters refused, signs accepted
        EditCase{"dd", "\"123\" Tab", "13", kNextField},          // stays on the last place at the end
        EditCase{"lll", "\"A1bC\" Down", "abc", kNextField}, EditCase{"uu", "\"x;y\" Up", "XY", kPreviousField},
        EditCase{"  ", "\"a\" Esc", "a ", kFieldEscape},           // ESC keeps what was typed
        EditCase{"dd/dd", "\"1234\" Enter", "12/34", kNextField},  // a fixed character is skipped
        EditCase{"     ", "\"abc\" Left Left Ins \"X\" Enter", "aXbc ", kNextField},
        EditCase{"     ", "\"abc\" Backspace Backspace \"Z\" Enter", "aZ   ", kNextField},  // deletes under the cursor
        EditCase{"   ", "\"abc\" Del Left Del Enter", "ac ", kNextField},                   // no deletion on the last place
        EditCase{"dd/dd", "\"12\" Backspace Ins \"9\" Enter", "19/  ", kNextField}));       // fixed: no insert, no delete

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

// A made-up program's menus: two states, a title and a hot key offered in one of them, a hot key
// two menus share, an entry offered in one state, a menu that opens nothing and hands back its own.
enum State { Empty, Loaded };
enum Cmd { About = 1, Open, Close, Quit, Fast, Slow, Sorted };

torvino::ui::MenuDescription madeUpMenus() {
  auto alt = [](pc::PcKey k) { return pc::biosKey(k, {.alt = true})->scan; };
  torvino::ui::MenuDescription d;
  d.menus = {
      {.titles = {{"?"}}, .hotKeys = {{alt(pc::PcKey::H)}}, .own = About},
      {.titles = {{"File"}},
       .titleColumn = 3,
       .column = 2,
       .width = 9,
       .hotKeys = {{alt(pc::PcKey::F)}},
       .entries = {{"Open  ", Open}, {"Close ", Close, {Loaded}}, {"Quit  ", Quit}}},
      {.titles = {{"Speed", {Loaded}}, {"-----"}},
       .titleColumn = 10,
       .column = 8,
       .width = 9,
       .hotKeys = {{alt(pc::PcKey::S), {Loaded}}},
       .entries = {{"Fast  ", Fast, {Loaded}}, {"Slow  ", Slow, {Loaded}}}},
      {.titles = {{"Sort"}},
       .titleColumn = 18,
       .column = 16,
       .width = 10,
       .hotKeys = {{alt(pc::PcKey::S)}},
       .entries = {{"Sorted ", Sorted}}},
  };
  d.labels = {{72, "F1 help"}};
  return d;
}

TEST(MenuBar, HandsBackWhatTheDescriptionNamesInEachState) {
  struct Case {
    State state;
    const char* keys;
    std::optional<int> command;  // none: the bar gave nothing to run
  };
  const Case cases[] = {
      {Empty, "Alt+H Enter", About},  // a menu that opens nothing hands back its own
      {Empty, "Alt+F Down Enter", Open},
      {Empty, "Alt+F Down Down Enter", Quit},  // "Close" is not offered
      {Empty, "Alt+F \"c\" Enter", std::nullopt},
      {Empty, "Alt+F Enter", std::nullopt},  // no entry selected, nothing of its own
      {Empty, "Alt+F Down Esc", std::nullopt},
      {Loaded, "Alt+F \"c\" Enter", Close},
      {Loaded, "Alt+F Up Enter", Quit},
      {Empty, "Alt+S Down Enter", Sorted},  // the shared key: "Speed" takes it only when loaded
      {Loaded, "Alt+S Down Enter", Fast},
      {Loaded, "Alt+S Alt+S Down Enter", Sorted},  // pressed again: the next menu sharing it
      {Loaded, "Alt+S Alt+S Alt+S \"s\" Enter", Slow},
      {Empty, "Alt+H Left Down Enter", Sorted},  // Left and Right go round the menus
      {Empty, "Alt+F Right Right Right Enter", About},
  };
  for (const auto& c : cases) {
    torvino::ui::MenuBar::Event event;
    pc::testing::runHeadless(
        [&](pc::Machine& m) {
          torvino::ui::Ui ui(m, madeUpMenus());
          ui.bar.setState(c.state);
          event = ui.bar.activate();
          return 0;
        },
        {.keys = c.keys});
    std::optional<int> got;
    if (event.kind == torvino::ui::MenuBar::Event::Chosen) got = event.command;
    EXPECT_EQ(got, c.command) << c.state << " " << c.keys;
  }
}

// The bar and an open pull-down as the description and the state make them.
pc::testing::RunResult barRun(State state, const std::string& keys, std::optional<int> ticked = {}) {
  return pc::testing::runHeadless(
      [=](pc::Machine& m) {
        torvino::ui::Palette palette;  // none of these is a default
        palette.menuBarBackground = 2;
        palette.menuBarActiveText = 14;
        palette.highlightBackground = 5;
        palette.pullDownBackground = 6;
        torvino::ui::Ui ui(m, madeUpMenus(), palette);
        ui.bar.setState(state);
        if (ticked) ui.bar.tick(*ticked);
        ui.bar.drawNormal();
        ui.bar.activate();
        return 0;
      },
      {.keys = keys});
}

TEST(MenuBar, DrawsTitlesLabelsAndPullDownsOfTheState) {
  auto empty = barRun(Empty, "");
  EXPECT_EQ(zeroBased(empty).bytes(0, 0, 22), "?  File   -----   Sort");
  EXPECT_EQ(zeroBased(empty).bytes(0, 72, 8), "F1 help ");

  auto file = barRun(Empty, "Alt+F", Quit);
  EXPECT_EQ(zeroBased(file).bytes(0, 10, 5), "-----");
  EXPECT_EQ(zeroBased(file).attribute(0, 3), 0x5F);   // the title shown, bright on the highlight
  EXPECT_EQ(zeroBased(file).attribute(0, 10), 0x2E);  // the rest in the active bar's colours
  EXPECT_EQ(zeroBased(file).text(1, 2, 9), "┌───────┐");
  EXPECT_EQ(zeroBased(file).bytes(2, 3, 7), " Open  ");
  EXPECT_EQ(zeroBased(file).bytes(3, 3, 7), "\xFBQuit  ");  // ticked
  EXPECT_EQ(zeroBased(file).text(4, 2, 9), "└───────┘");    // as tall as the entries offered

  auto loaded = barRun(Loaded, "Alt+F Down");
  EXPECT_EQ(zeroBased(loaded).bytes(0, 10, 5), "Speed");
  EXPECT_EQ(zeroBased(loaded).bytes(3, 3, 7), " Close ");
  EXPECT_EQ(zeroBased(loaded).attribute(2, 3), 0x5F);  // "Open" selected
  EXPECT_EQ(zeroBased(loaded).attribute(3, 3), 0x60);
  EXPECT_EQ(zeroBased(loaded).text(5, 2, 9), "└───────┘");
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

}  // namespace
