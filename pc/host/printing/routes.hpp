#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pc/host/printing/pdf_pages.hpp"
#include "pc/machine/printer.hpp"

namespace pc::printing {

// A --printer route: "FILE" or "raw:FILE" (the bytes appended), "pdf:DIR" (a PDF per job),
// "lp" or "lp:QUEUE" (each job to the system's print service). An empty target is the default:
// the PDF folder, stampante.prn in the disk folder, the service's default printer.
struct RouteChoice {
  enum class Kind { Raw, Pdf, Lp } kind = Kind::Raw;
  std::string target;
};
// Nothing when the text is not a route (a queue name the print service cannot have).
std::optional<RouteChoice> parseRoute(std::string_view text);

// What makes a job's PDF document, as jobPdf does: the PDF and lp routes are given one.
using PdfMaker = std::function<std::string(std::string_view job, PaperSize paper, std::string& error)>;

std::unique_ptr<PrintRoute> makeRoute(const RouteChoice& choice, PaperSize paper, const std::filesystem::path& diskFolder,
                                      const std::filesystem::path& pdfFolder, PdfMaker pdf);

// Each job becomes stampa0001.pdf, stampa0002.pdf, ... in a folder (made with the first job when
// missing), after the highest number there; a file there is never written over.
class PdfFolderRoute : public PrintRoute {
 public:
  PdfFolderRoute(std::filesystem::path folder, PaperSize paper, PdfMaker pdf)
      : folder_(std::move(folder)), paper_(paper), pdf_(std::move(pdf)) {}
  std::string begin() override;
  PrintReport finish(std::string_view job) override;

 private:
  std::filesystem::path folder_;
  PaperSize paper_;
  PdfMaker pdf_;
};

// Each job, as a PDF, to the print service's lp, run directly (no shell) with the PDF on its
// standard input. An lp that is missing or refuses the job is a printer not ready.
class LpRoute : public PrintRoute {
 public:
  static constexpr double kPatience = 30.0;  // seconds lp may take before it counts as refusing
  LpRoute(std::string queue, PaperSize paper, PdfMaker pdf) : queue_(std::move(queue)), paper_(paper), pdf_(std::move(pdf)) {}
  std::string begin() override;
  PrintReport finish(std::string_view job) override;

 private:
  std::string queue_;
  PaperSize paper_;
  PdfMaker pdf_;
};

}  // namespace pc::printing
