#pragma once
#include <string>
#include <string_view>

#include "pc/host/printing/paper.hpp"

namespace pc::printing {

// A print job as an HTML document laid out as the PDF is: one sheet per page at the paper's size,
// each character in its cell of a tenth of an inch, lines a sixth of an inch apart, characters
// struck over others shown over them (the text of a cell is the last one struck). Empty for a job
// that puts nothing on paper.
std::string jobHtml(std::string_view job, PaperSize paper, std::string_view title);

}  // namespace pc::printing
