// torvino's menu description on the toolkit's bar: what each entry hands back in each state.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "pc/testing/headless_run.hpp"
#include "torvino/menus.hpp"
#include "torvino/session.hpp"

namespace {

using torvino::Command;
using torvino::View;

// Only the bar runs here, not the program: each case gets its own machine and session, plays its
// keys into activate() and compares the command handed back. Nothing carries over from one case to
// the next.
TEST(TorvinoMenus, HandBackTheCommandOfTheEntryChosen) {
  struct Case {
    bool leagueOpen;
    View view;
    const char* keys;
    std::optional<Command> command;  // none: the bar gave nothing to run
  };
  // Save, SaveAs and CloseLeague come back even with no league open, so whoever runs the command
  // has to deal with that state. The Alt+C cases depend on the view: "Colore" answers first except
  // in the table view, where the third menu does.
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
      {false, View::None, "Alt+V Enter", std::nullopt},  // no league: nothing to show
      {false, View::None, "Alt+A Enter", std::nullopt},  // a menu with no entry selected
      {false, View::None, "Alt+A Down Esc", std::nullopt},
      {true, View::None, "Alt+V Down Enter", Command::ShowMatchdays},
      {true, View::None, "Alt+V Up Enter", Command::ShowTable},
      {true, View::None, "Alt+S \"g\" Enter", Command::PrintMatchdays},
      {true, View::None, "Alt+S \"c\" Enter", Command::PrintTable},
      {true, View::None, "Alt+G Down Enter", std::nullopt},  // ALT+G is the matchday view's
      {true, View::Matchday, "Alt+G \"v\" Enter", Command::GoToMatchday},
      {true, View::Matchday, "Alt+G \"m\" Enter", Command::EditResults},
      {true, View::Matchday, "Alt+C Down Enter", Command::Colour},
      {true, View::Table, "Alt+C \"f\" Enter", Command::TableUpTo},
      {true, View::Table, "Alt+C \"a\" Enter", Command::TableCurrent},
      {true, View::Table, "Alt+C Alt+C Down Enter", Command::Colour},               // the second Alt+C: "Colore"
      {true, View::Table, "Alt+C Alt+C Alt+C \"a\" Enter", Command::TableCurrent},  // and the third back
  };
  for (const auto& c : cases) {
    // The event is declared outside the lambda because the session and its bar are gone when
    // runHeadless returns.
    torvino::ui::MenuBar::Event event;
    pc::testing::runHeadless(
        [&](pc::Machine& m) {
          torvino::Session session(m);
          // The league must be in place before showMenusFor, which is given the session and the
          // view but not the flag; this is the only way leagueOpen reaches the menus.
          if (c.leagueOpen) session.league = std::make_unique<torvino::LeagueArchive>(torvino::newLeague());
          torvino::showMenusFor(session, c.view);
          event = session.ui.bar.activate();
          return 0;
        },
        {.keys = c.keys});
    std::optional<Command> got;
    // commandOf is asked only about a chosen entry. After Esc, or Enter with nothing selected, got
    // stays empty and equals the std::nullopt of the case.
    if (event.kind == torvino::ui::MenuBar::Event::Chosen) got = torvino::commandOf(event);
    EXPECT_EQ(got, c.command) << c.keys;
  }
}

}  // namespace
