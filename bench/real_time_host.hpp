#pragma once
#include <optional>

#include "pc/host/host.hpp"

namespace bench {

// A host with the real clock and no display and no keys: waits sleep until their deadline, as a
// front-end with nothing to do would. What remains is the cost of the machine itself.
class RealTimeHost : public pc::Host {
 public:
  void pump(pc::FrontendPort&) override {}
  void waitUntil(pc::FrontendPort& port, std::optional<double> deadline) override;
  void sleepUntil(pc::FrontendPort& port, double deadline) override;
};

}  // namespace bench
