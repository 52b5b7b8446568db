// A sleep that another thread can cut short: how presenters without events of their own wait.
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace host {

class InterruptibleSleep {
 public:
  using Clock = std::chrono::steady_clock;
  // Any thread: the sleep under way ends now, or else the next one does at once.
  void wake();
  // Sleeps until `until` or a wake(); true when woken, which uses the wake up.
  bool sleep_until(Clock::time_point until);

 private:
  std::mutex mutex_;
  std::condition_variable woken_changed_;
  bool woken_ = false;
};

}  // namespace host
