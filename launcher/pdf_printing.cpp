/*
 * Turns print jobs into PDF documents through a function looked up in the PDF module when the
 * first job arrives, and words the message for a missing module.
 */
#include "launcher/pdf_printing.hpp"

#include "launcher/module_loader.hpp"
#include "launcher/modules/pdf_entry.hpp"
#include "pc/host/messages.hpp"

namespace launcher {

namespace {

std::string whatPrintsPdf() { return pc::tr("printing to PDF"); }

}  // namespace

pc::printing::PdfMaker pdfFromModule() {
  return [make = static_cast<MakeJobPdf*>(nullptr)](std::string_view job, pc::printing::PaperSize paper,
                                                    std::string& error) mutable {
    std::string pdf;
    // A failed look-up leaves `make` null, so the next job tries again; a found function is kept
    // in the lambda, hence `mutable`.
    if (!make) make = moduleFunction<MakeJobPdf>(kPdfModule, kPdfEntry, whatPrintsPdf(), error);
    if (make) make(job, paper, pdf, error);
    return pdf;
  };
}

std::string pdfModuleMissing() { return moduleMissing(moduleFolder(), kPdfModule, whatPrintsPdf()); }

}  // namespace launcher
