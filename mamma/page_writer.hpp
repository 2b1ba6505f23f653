#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "pc/text_writer.hpp"

namespace pc {
class Machine;
}

namespace mamma {

// A text at a fixed place, in code page 437 (a "..."_cp437 literal). Leading and trailing blanks
// are part of the layout.
struct TextAt {
  int row;
  int column;
  std::string_view text;
};

// The guide's screen conventions: rows 1-25, columns 1-80, everything in the one text colour.
class PageWriter {
 public:
  explicit PageWriter(pc::Machine& machine);

  pc::Machine& machine() { return machine_; }
  pc::TextWriter& writer() { return writer_; }

  void setColours(int foreground, int background) { writer_.color(foreground, background); }
  void clear();

  void text(int row, int column, std::string_view cp437);
  void show(std::span<const TextAt> texts);
  void repeat(int row, int column, uint8_t cp437, int count);
  void blank(int row, int column, int count) { repeat(row, column, ' ', count); }

  // A typed character shown as its glyph (controls are not obeyed); the cursor moves after it.
  void echo(int row, int column, uint8_t cp437);

  // Screen cleared, double frame over rows 1-22 and columns 3-75.
  void topicFrame();
  // 71 single horizontal lines from column 4.
  void rule(int row);
  // The row 23 prompt, then keys are read until Enter.
  void continuePrompt();
  void waitForEnter();

 private:
  pc::Machine& machine_;
  pc::TextWriter writer_;
};

}  // namespace mamma
