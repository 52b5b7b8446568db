// The text screen's lock: short critical sections, taken at every spinner step.
#pragma once
#include <atomic>
#include <thread>

namespace host {

// Taken with one atomic exchange and released with a plain store, where a mutex needs two
// locked instructions. Whoever finds it taken yields until it is free: every holder keeps it
// only to copy or change a few thousand bytes at most.
class ScreenLock {
 public:
  void lock() {
    while (taken_.exchange(true, std::memory_order_acquire)) {
      while (taken_.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
  }
  void unlock() { taken_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> taken_{false};
};

}  // namespace host
