/*
 * Wraps jobPdf under an unmangled exported name; success means an empty error, even when pdf is
 * empty.
 */
#include "launcher/modules/pdf_entry.hpp"

extern "C" __attribute__((visibility("default"))) bool quintara_job_pdf(std::string_view job, pc::printing::PaperSize paper,
                                                                        std::string& pdf, std::string& error) {
  pdf = pc::printing::jobPdf(job, paper, error);
  return error.empty();
}
