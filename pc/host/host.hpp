#pragma once
#include <optional>
#include <string>

#include "pc/machine/program_exit.hpp"

namespace pc {

class FrontendPort;

// A front-end: what the machine calls when a program looks at the keyboard or waits, so the
// front-end can deliver keys, show the picture and play sounds through the machine's front-end
// port. The program runs on one thread and the host is pumped from inside these calls.
class Host {
 public:
  virtual ~Host() = default;
  // Non-blocking: take in events and keys, refresh the picture if it changed.
  virtual void pump(FrontendPort& port) = 0;
  // Block until a key is in the buffer or machine time reaches `deadline` (machine elapsed
  // seconds); without a deadline, until a key. May return early; the machine loops.
  virtual void waitUntil(FrontendPort& port, std::optional<double> deadline) = 0;
  // Block until machine time reaches `deadline`, taking in events meanwhile (keys go to the
  // buffer; they do not end the wait).
  virtual void sleepUntil(FrontendPort& port, double deadline) = 0;
  // The program now running (for a window title).
  virtual void programStarted(const std::string& /*name*/) {}
  // A short notice for the person at the machine, shown for a few seconds ("stampa0003.pdf salvato").
  virtual void showNotice(FrontendPort& /*port*/, const std::string& /*text*/) {}
};

}  // namespace pc
