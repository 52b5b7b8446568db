// The text screen's lock: short critical sections, taken at every spinner step.
#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

namespace host::text {

// A ticket lock: taken with one atomic increment and released with a plain store by its
// holder, where a mutex needs two locked instructions. Tickets are served in the order they
// were drawn, so a thread that changes the screen in a tight loop (the spinner) cannot keep
// a snapshot waiting. Whoever waits yields: every holder keeps the lock only to copy or
// change a few thousand bytes at most.
class TicketLock {
 public:
  // The lock is free far more often than not: the wait is out of line.
  void lock() {
    const uint32_t ticket = next_.fetch_add(1, std::memory_order_relaxed);
    if (serving_.load(std::memory_order_acquire) != ticket) wait_for(ticket);
  }
  void unlock() {
    serving_.store(serving_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
  }

 private:
  [[gnu::noinline]] void wait_for(uint32_t ticket) {
    while (serving_.load(std::memory_order_acquire) != ticket) std::this_thread::yield();
  }

  std::atomic<uint32_t> next_{0};
  std::atomic<uint32_t> serving_{0};
};

}  // namespace host::text
