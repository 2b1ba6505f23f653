#include "pc/printer.hpp"

#include <fstream>

namespace pc {

bool Printer::write(std::string_view bytes) {
  if (!ready_) return false;
  output_.append(bytes);
  if (!sink_.empty()) {
    std::ofstream out(sink_, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return true;
}

}  // namespace pc
