// A presenter's wait between host events that another thread can cut short.
#include "present/pump_wait.h"

namespace host::present {

bool PumpWait::wait_until(Clock::time_point until) {
  std::unique_lock lock(mutex_);
  woken_.wait_until(lock, until, [&] { return interrupted_; });
  const bool interrupted = interrupted_;
  interrupted_ = false;
  return interrupted;
}

void PumpWait::interrupt() {
  {
    std::lock_guard lock(mutex_);
    interrupted_ = true;
  }
  woken_.notify_all();
}

}  // namespace host::present
