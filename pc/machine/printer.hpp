#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

class Clock;

// What became of a print job, for the person at the machine: a notice ("stampa0003.pdf salvato"),
// or why the job was lost.
struct PrintReport {
  bool failed = false;
  std::string text;
  std::filesystem::path file;  // the file the job became, when it became one
};

// Where the printer's bytes go. A route that cannot take them makes the printer not ready.
class PrintRoute {
 public:
  virtual ~PrintRoute() = default;
  // A job begins; an error when the route cannot take one now.
  virtual std::string begin() { return {}; }
  // The bytes as the program sends them; an error when they were not taken.
  virtual std::string take(std::string_view /*bytes*/) { return {}; }
  // The job is complete; a report with an empty text says nothing.
  virtual PrintReport finish(std::string_view job) = 0;
};

// Appends the bytes to a host file as they come (appendHostFile: a device or a FIFO takes them as
// they are, anything else but a regular file is refused).
class RawFileRoute : public PrintRoute {
 public:
  explicit RawFileRoute(std::filesystem::path file) : file_(std::move(file)) {}
  std::string take(std::string_view bytes) override;
  PrintReport finish(std::string_view) override { return {}; }

 private:
  std::filesystem::path file_;
};

// The first parallel printer: a byte stream, cut into jobs, that can be "not ready". A job ends
// when the program has sent nothing for kJobPause seconds of machine time, or when it ends.
class Printer {
 public:
  static constexpr double kJobPause = 2.0;

  Printer();
  ~Printer();
  bool ready() const { return ready_; }
  // Sends bytes; false when the printer is not ready or the route does not take them.
  bool write(std::string_view bytes);
  // Everything printed in this session.
  const std::string& output() const { return output_; }

 private:
  // The machine and the front-end wire it, through the front-end's port.
  friend class Machine;
  friend class FrontendPort;
  void setReady(bool ready) { ready_ = ready; }
  void setRoute(std::unique_ptr<PrintRoute> route);
  // The clock the pause between jobs is measured on; without one a job ends only with endJob().
  void setClock(const Clock* clock) { clock_ = clock; }
  // Told what became of each job and why the printer stopped being ready.
  void setReporter(std::function<void(const PrintReport&)> reporter) { reporter_ = std::move(reporter); }

  // When the open job ends if nothing more is sent.
  std::optional<double> jobDeadline() const;
  // Ends the open job once its pause is over.
  void poll();
  // Ends the open job now (the program ended). A route that loses the job makes the printer not
  // ready, as a printer that jammed.
  void endJob();

  double now() const;
  void report(PrintReport report);

  bool ready_ = true;
  bool jobOpen_ = false;
  double lastByte_ = 0;
  std::string job_;
  std::string output_;
  std::string lastError_;  // said once, not at every retry
  std::unique_ptr<PrintRoute> route_;
  const Clock* clock_ = nullptr;
  std::function<void(const PrintReport&)> reporter_;
};

}  // namespace pc
