#include "pc/machine/printer.hpp"

#include "pc/machine/clock.hpp"
#include "pc/machine/host_file.hpp"

namespace pc {

std::string RawFileRoute::take(std::string_view bytes) { return appendHostFile(file_, bytes); }

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::setRoute(std::unique_ptr<PrintRoute> route) {
  endJob();
  route_ = std::move(route);
}

double Printer::now() const { return clock_ ? clock_->elapsed() : 0.0; }

bool Printer::write(std::string_view bytes) {
  if (!ready_) return false;
  poll();
  if (!ready_) return false;
  if (route_) {
    std::string error = jobOpen_ ? std::string() : route_->begin();
    if (error.empty()) error = route_->take(bytes);
    if (!error.empty()) {
      // A host that does not take the bytes is a printer that is not ready, as the program sees it.
      report({true, error});
      return false;
    }
  }
  lastError_.clear();
  jobOpen_ = true;
  lastByte_ = now();
  job_.append(bytes);
  output_.append(bytes);
  return true;
}

std::optional<double> Printer::jobDeadline() const {
  if (!jobOpen_ || !clock_) return std::nullopt;
  return lastByte_ + kJobPause;
}

void Printer::poll() {
  // the same sum as the deadline, so a wait that reached the deadline always ends the job
  if (auto deadline = jobDeadline(); deadline && now() >= *deadline) endJob();
}

void Printer::endJob() {
  if (!jobOpen_) return;
  jobOpen_ = false;
  std::string job = std::move(job_);
  job_.clear();
  if (!route_) return;
  PrintReport r = route_->finish(job);
  if (r.failed) ready_ = false;
  if (!r.failed) lastError_.clear();
  report(r);
}

void Printer::report(const PrintReport& r) {
  if (r.text.empty()) return;
  if (r.failed) {
    if (r.text == lastError_) return;
    lastError_ = r.text;
  }
  if (reporter_) reporter_(r);
}

}  // namespace pc
