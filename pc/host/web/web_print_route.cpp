/*
 * Renders each print job as an A4 HTML document and hands it to the page through an external C
 * function. The number in the name moves on only once the page accepts, so a failed job's name is
 * reused.
 */
#include "pc/host/web/web_print_route.hpp"

#include <cstdio>

#include "pc/host/printing/html_pages.hpp"

extern "C" int quintara_print(const char* name, const char* document, int size);

namespace pc::web {

PrintReport WebPrintRoute::finish(std::string_view job) {
  char name[24];
  std::snprintf(name, sizeof name, "stampa%04d.html", jobs_ + 1);
  const std::string document = printing::jobHtml(job, printing::PaperSize::A4, name);
  if (document.empty()) return {};
  if (!quintara_print(name, document.data(), static_cast<int>(document.size())))
    return {true, std::string("the page could not take the print job ") + name};
  ++jobs_;
  return {false, std::string(name) + " pronto"};
}

}  // namespace pc::web
