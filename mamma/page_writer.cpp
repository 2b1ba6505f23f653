/*
 * Draws the guide's pages through a TextWriter and reads keys from the same machine. Texts and
 * runs of one character go through locate and print, while echo writes a cell directly and then
 * places the cursor itself.
 */
#include "mamma/page_writer.hpp"

#include <string>

#include "pc/cp437.hpp"
#include "pc/machine.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr int kFrameLeft = 3, kFrameRight = 75, kFrameTop = 1, kFrameBottom = 22;
}  // namespace

PageWriter::PageWriter(pc::Machine& machine) : machine_(machine), writer_(machine) {}

void PageWriter::clear() { writer_.cls(); }

void PageWriter::text(int row, int column, std::string_view cp437) {
  writer_.locate(row, column);
  writer_.print(cp437);
}

void PageWriter::show(std::span<const TextAt> texts) {
  for (const auto& t : texts) text(t.row, t.column, t.text);
}

// The count must not be negative: the cast to size_t would turn -1 into an enormous length.
void PageWriter::repeat(int row, int column, uint8_t cp437, int count) {
  writer_.locate(row, column);
  writer_.print(std::string(static_cast<size_t>(count), static_cast<char>(cp437)));
}

void PageWriter::echo(int row, int column, uint8_t cp437) {
  writer_.writeCell(row, column, cp437);
  writer_.locate(row, column + 1);
}

void PageWriter::topicFrame() {
  clear();
  writer_.frame({kFrameTop, kFrameLeft, kFrameBottom, kFrameRight}, pc::FrameLine::Double);
}

// Ends in column 74, so the frame sides in columns 3 and 75 stay whole.
void PageWriter::rule(int row) { repeat(row, 4, static_cast<uint8_t>(pc::cp437(U'─')), 71); }

void PageWriter::continuePrompt() {
  text(23, 5, "               ***** premere INVIO per continuare  *****          "_cp437);
  waitForEnter();
}

// The cursor is still hidden on return.
void PageWriter::waitForEnter() {
  writer_.showCursor(false);
  while (machine_.readKey().ch != pc::keys::kEnter) {
  }
}

}  // namespace mamma
