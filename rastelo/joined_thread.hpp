#pragma once
#include <thread>
#include <utility>

namespace rastelo {

// A thread that is joined when it goes, as std::jthread is (which the C++ library of the web
// build does not have yet).
class JoinedThread {
 public:
  JoinedThread() = default;
  template <typename F, typename... Args>
  explicit JoinedThread(F&& f, Args&&... args) : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
  JoinedThread(JoinedThread&&) noexcept = default;
  JoinedThread& operator=(JoinedThread&& other) noexcept {
    join();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~JoinedThread() { join(); }

 private:
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  std::thread thread_;
};

}  // namespace rastelo
