/*
 * Puts text, runs of one character and the page frame on the screen through the session's writer.
 * show, blank and rule come down to text or repeat, which place the cursor and print from there;
 * echo writes its cell directly and moves the cursor afterwards.
 */
#include "mamma/page.hpp"

#include <string>

#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr int kFrameLeft = 3, kFrameRight = 75, kFrameTop = 1, kFrameBottom = 22;
}  // namespace

void text(Session& session, int row, int column, std::string_view cp437) {
  session.writer.locate(row, column);
  session.writer.print(cp437);
}

void show(Session& session, std::span<const TextAt> texts) {
  for (const auto& t : texts) text(session, t.row, t.column, t.text);
}

void repeat(Session& session, int row, int column, uint8_t cp437, int count) {
  session.writer.locate(row, column);
  // A negative count would turn into a huge size in the cast, so callers must pass zero or more.
  session.writer.print(std::string(static_cast<size_t>(count), static_cast<char>(cp437)));
}

void blank(Session& session, int row, int column, int count) { repeat(session, row, column, ' ', count); }

void echo(Session& session, int row, int column, uint8_t cp437) {
  session.writer.writeCell(row, column, cp437);
  session.writer.locate(row, column + 1);
}

void topicFrame(Session& session) {
  session.writer.cls();
  session.writer.frame({kFrameTop, kFrameLeft, kFrameBottom, kFrameRight}, pc::FrameLine::Double);
}

// Covers columns 4 to 74, the space between the frame's sides in columns 3 and 75.
void rule(Session& session, int row) { repeat(session, row, 4, static_cast<uint8_t>(pc::cp437(U'─')), 71); }

void continuePrompt(Session& session) {
  text(session, 23, 5, "               ***** premere INVIO per continuare  *****          "_cp437);
  waitForEnter(session);
}

void waitForEnter(Session& session) {
  // The cursor is still hidden on return. Keys other than Enter are read and dropped.
  session.writer.showCursor(false);
  while (session.machine.readKey().ch != pc::keys::kEnter) {
  }
}

}  // namespace mamma
