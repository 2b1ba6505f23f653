#pragma once
#include <string>
#include <string_view>

#include "pc/machine/printer.hpp"

namespace pc::web {

// Each print job becomes a document laid out as the desktop's PDF (stampa0001.html, ...), which
// the page offers to download or print.
class WebPrintRoute : public PrintRoute {
 public:
  PrintReport finish(std::string_view job) override;

 private:
  int jobs_ = 0;
};

}  // namespace pc::web
