#pragma once
#include "pc/machine/machine.hpp"
#include "torvino/ui/field_editor.hpp"
#include "torvino/ui/keys.hpp"
#include "torvino/ui/menu_bar.hpp"
#include "torvino/ui/message_box.hpp"
#include "torvino/ui/palette.hpp"
#include "torvino/ui/text_canvas.hpp"
#include "torvino/ui/window_pool.hpp"

namespace torvino::ui {

// The whole text-mode toolkit of one run of a program, with the program's menus and colours.
struct Ui {
  explicit Ui(pc::Machine& m, MenuDescription menus = {}, const Palette& palette = {});
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  pc::Machine& machine;
  TextCanvas screen;
  KeyReader keys;
  Palette colours;
  WindowPool windows;
  MenuBar bar;
};

}  // namespace torvino::ui
