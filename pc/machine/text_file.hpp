#pragma once
#include <optional>
#include <string_view>

namespace pc {

// Ctrl-Z: DOS's readers of text files (TYPE, batch files, the programs' sequential files) take the
// first one as the end of the text, whatever bytes follow it.
inline constexpr char kEndOfText = '\x1a';

// The text of a file as those readers see it: its bytes up to the first Ctrl-Z.
std::string_view textBeforeEnd(std::string_view bytes);

// Takes the next line off the front of `text`: the bytes up to its LF, without the CR before the
// LF (a lone CR stays in the line); a last line without LF is a line too. Nothing once the text is
// used up, so an empty text has no line and a final LF starts none.
std::optional<std::string_view> takeLine(std::string_view& text);

}  // namespace pc
