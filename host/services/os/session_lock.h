// The session's screen lock as the video services take it: one atomic word, inline, since
// the pixel writer takes and releases it for every pixel. The rest of the session is the
// host's own (kernel/session.h).
#pragma once
#include <atomic>
#include <cstdint>

namespace host::session {

// The screen lock is one word: FREE, HELD, and SLOW, which sends every lock request
// through the session's mutex. The pixel writer takes the lock for every pixel: while
// nothing stands in the way, a lock is one compare-and-swap of FREE to HELD, an unlock one
// store of FREE, and the mutex is not touched. The word goes from FREE to HELD and back on
// that path only; every other change is made under the mutex, which sets SLOW only when it
// finds the word FREE (or SLOW already), and clears it again once the screen is shown, no
// switch or pop-up waits for it and no thread waits for the screen.
constexpr uint32_t FREE = 0;
constexpr uint32_t HELD = 1;
constexpr uint32_t SLOW = 2;
extern std::atomic<uint32_t> lock_word;
bool lock_slowly(bool wait);
void unlock_slowly();

inline bool lock(bool wait) {
  uint32_t free = FREE;
  return lock_word.compare_exchange_strong(free, HELD, std::memory_order_acquire,
                                           std::memory_order_relaxed) ||
         lock_slowly(wait);
}

// Unlocking a lock that is not held changes nothing.
inline void unlock() {
  if (lock_word.load(std::memory_order_relaxed) == HELD)
    lock_word.store(FREE, std::memory_order_release);
  else unlock_slowly();
}

}  // namespace host::session
