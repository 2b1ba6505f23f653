#pragma once
#include <string>

#include "pc/host/printing/routes.hpp"

namespace launcher {

// Print jobs made into PDF documents by the PDF module, which is opened with the first job; a job
// the module cannot be opened for is lost, with the reason.
pc::printing::PdfMaker pdfFromModule();

// Why a run that prints to PDF cannot, in one line: the module is not there. Empty when it is.
std::string pdfModuleMissing();

}  // namespace launcher
