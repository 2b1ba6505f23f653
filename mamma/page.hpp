#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "mamma/session.hpp"

// The guide's page conventions: rows 1-25, columns 1-80, everything in the session's text colour.
namespace mamma {

// A text at a fixed place, in code page 437 (a "..."_cp437 literal). Leading and trailing blanks
// are part of the layout.
struct TextAt {
  int row;
  int column;
  std::string_view text;
};

void text(Session& session, int row, int column, std::string_view cp437);
void show(Session& session, std::span<const TextAt> texts);
void repeat(Session& session, int row, int column, uint8_t cp437, int count);
void blank(Session& session, int row, int column, int count);

// A typed character shown as its glyph (controls are not obeyed); the cursor moves after it.
void echo(Session& session, int row, int column, uint8_t cp437);

// Screen cleared, double frame over rows 1-22 and columns 3-75.
void topicFrame(Session& session);
// 71 single horizontal lines from column 4.
void rule(Session& session, int row);
// The row 23 prompt, then keys are read until Enter.
void continuePrompt(Session& session);
void waitForEnter(Session& session);

}  // namespace mamma
