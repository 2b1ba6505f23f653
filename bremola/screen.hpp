#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bremola {

struct Session;

// The screen conventions of the program: rows 1-25 and columns 1-80, texts in code page 437
// (program texts written as "..."_cp437, pc/machine/cp437.hpp), colours by number
// (bremola/colours.hpp), background 0 unless given.

void setColour(Session& session, int foreground, int background = 0);
// Text at a place in the current colours; the cursor stays after it.
void printAt(Session& session, int row, int column, std::string_view text);
// The same in the colours given (which stay the current ones).
void printAt(Session& session, int row, int column, std::string_view text, int foreground, int background = 0);
// Text at the cursor in the current colours.
void print(Session& session, std::string_view text);
// `count` copies of one code page 437 character.
void repeatAt(Session& session, int row, int column, char cp437, int count);
// 80-column colour text mode, colour 7 on 0, screen cleared.
void clearTextScreen(Session& session);
// The time of day "hh:mm:ss" at a place in the current colours, the cursor hidden.
void showClock(Session& session, int row, int column);
// The school's name, "Laboratorio Chimico" and the town at rows 1 to 3, column 1, in a colour on 0.
void schoolHeading(Session& session, int foreground);

}  // namespace bremola
