#include "bench/real_time_host.hpp"

#include <chrono>
#include <thread>

#include "pc/host/frontend_port.hpp"

namespace bench {
namespace {

void sleepTo(pc::FrontendPort& port, double deadline) {
  double left = deadline - port.now();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace

void RealTimeHost::waitUntil(pc::FrontendPort& port, std::optional<double> deadline) {
  // no key ever comes: without a deadline the wait would never end
  sleepTo(port, deadline ? *deadline : port.now() + 1.0);
}

void RealTimeHost::sleepUntil(pc::FrontendPort& port, double deadline) { sleepTo(port, deadline); }

}  // namespace bench
