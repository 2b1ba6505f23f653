/*
 * Sets up the shared session, reading the memory size once, and prints text in the writer's
 * current colour.
 */
#include "menu/session.hpp"

#include "pc/machine/machine.hpp"

namespace menu {

Session::Session(pc::Machine& m) : machine(m), writer(m), memoryKbytes(m.memoryKbytes()) {}

void printAt(Session& session, int row, int column, std::string_view text) {
  session.writer.locate(row, column);
  session.writer.print(text);
}

}  // namespace menu
