#include "pc/printer.hpp"

#include <fstream>

namespace pc {

bool Printer::write(std::string_view bytes) {
  if (!ready_) return false;
  if (!sink_.empty()) {
    // A host file that does not take the bytes is a printer that is not ready, as the program sees it.
    std::ofstream out(sink_, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return false;
  }
  output_.append(bytes);
  return true;
}

}  // namespace pc
