// The session model: who owns the screen, the screen lock, and the notices to the program.
#pragma once
#include <atomic>
#include <cstdint>

namespace host {

// A pop-up takes the screen (once the lock is free) and ends; at its end the thread waiting
// in VioModeWait is told to set its mode again, and lock requests go through once it has.
void session_pop_up();

// The session ends (the program has returned, or a test is over): every thread the program
// started leaves its wait for a notice, or the wait it comes to next, and ends; once all
// have ended, a new session begins in which nobody has waited for notices yet.
void end_session();

// The program's screen is switched away from it (the program's save runs) or given back
// (its redraw runs), as a presenter's window is minimised and restored. Both return once done.
void session_switch_away();
void session_give_back();
// The process stops (Ctrl+Z): the program's screen is switched away unless it already is, or
// is on its way there. True when this call switched it; session_give_back() is then due
// when the process goes on.
bool session_set_aside();

namespace session {

// In the graphics mode the notices go to threads that wait for them, one for the saves and
// redraws and one for the mode resets.
constexpr int NOTICE_WAITERS = 2;

// The services' side of the model (VioScrLock, VioScrUnLock, VioSavRedrawWait, VioModeWait).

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

// The next notice for this thread. The first thread to wait is the one told; any other
// waits until the session ends, and so does the first once a text mode is set.
int wait_save_redraw();
int wait_mode_reset();

// VioSetMode has set the graphics mode (true) or a text mode (false). While the graphics
// mode is on, every switch and pop-up goes through the program's waiting threads; setting
// a text mode ends their registration, so that threads still waiting hear nothing more.
void graphics_mode_set(bool graphics);

}  // namespace session
}  // namespace host
