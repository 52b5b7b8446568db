// A presenter's wait between host events that another thread can cut short.
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace host::present {

class PumpWait {
 public:
  using Clock = std::chrono::steady_clock;

  // Waits until `until`, or until interrupt() is called, if it was not called since the
  // last wait ended. True when interrupted.
  bool wait_until(Clock::time_point until);
  // Any thread.
  void interrupt();

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool interrupted_ = false;
};

}  // namespace host::present
