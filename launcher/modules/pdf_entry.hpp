#pragma once
#include <string>
#include <string_view>

#include "pc/host/printing/pdf_pages.hpp"

// The PDF module's entry point: a print job as a PDF document, as pc::printing::jobPdf makes it.
namespace launcher {

inline constexpr const char* kPdfModule = "quintara-pdf.so";
inline constexpr const char* kPdfEntry = "quintara_job_pdf";

// The document in `pdf`; false with `error` set when it cannot be made (a job that puts nothing on
// paper gives an empty document and no error).
using MakeJobPdf = bool(std::string_view job, pc::printing::PaperSize paper, std::string& pdf, std::string& error);

}  // namespace launcher

extern "C" launcher::MakeJobPdf quintara_job_pdf;
