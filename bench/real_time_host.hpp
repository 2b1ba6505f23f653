#pragma once
#include <optional>

#include "pc/host.hpp"

namespace bench {

// A host with the real clock and no display and no keys: waits sleep until their deadline, as a
// front-end with nothing to do would. What remains is the cost of the machine itself.
class RealTimeHost : public pc::Host {
 public:
  void pump(pc::Machine&) override {}
  void waitUntil(pc::Machine& machine, std::optional<double> deadline) override;
  void sleepUntil(pc::Machine& machine, double deadline) override;
};

}  // namespace bench
