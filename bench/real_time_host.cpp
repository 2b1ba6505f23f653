#include "bench/real_time_host.hpp"

#include <chrono>
#include <thread>

#include "pc/machine.hpp"

namespace bench {
namespace {

void sleepTo(pc::Machine& machine, double deadline) {
  double left = deadline - machine.clock().elapsed();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace

void RealTimeHost::waitUntil(pc::Machine& machine, std::optional<double> deadline) {
  // no key ever comes: without a deadline the wait would never end
  sleepTo(machine, deadline ? *deadline : machine.clock().elapsed() + 1.0);
}

void RealTimeHost::sleepUntil(pc::Machine& machine, double deadline) { sleepTo(machine, deadline); }

}  // namespace bench
