// A sleep that another thread can cut short.
#include "present/interruptible_sleep.h"

#include <utility>

namespace host {

void InterruptibleSleep::wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  woken_changed_.notify_all();
}

bool InterruptibleSleep::sleep_until(Clock::time_point until) {
  std::unique_lock lock(mutex_);
  woken_changed_.wait_until(lock, until, [this] { return woken_; });
  return std::exchange(woken_, false);
}

}  // namespace host
