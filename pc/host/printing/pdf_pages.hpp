#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "pc/host/printing/paper.hpp"

namespace pc::printing {

// A print job as a PDF document, one page per sheet, in a monospace font from fontconfig; empty
// with `error` set when cairo fails. A job that puts nothing on paper gives no document and no error.
std::string jobPdf(std::string_view job, PaperSize paper, std::string& error);

}  // namespace pc::printing
