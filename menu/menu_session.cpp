/*
 * Binds the shared session to one machine, whose memory size is read once here.
 */
#include "menu/menu_session.hpp"

#include "pc/machine.hpp"

namespace menu {

MenuSession::MenuSession(pc::Machine& m) : machine(m), writer(m), memoryKbytes(m.memoryKbytes()) {}

void MenuSession::printAt(int row, int column, std::string_view text) {
  writer.locate(row, column);
  writer.print(text);
}

}  // namespace menu
